# The whole set-up: `make run` and `make test` install what is missing, then build.
BUILD  := build
JOBS   ?= $(shell nproc)
CMAKE_GEN := -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

export BRIVEL_WINEPREFIX := $(abspath $(BUILD)/win32/wineprefix)
export ASAN_OPTIONS := detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS := halt_on_error=1:print_stacktrace=1

.PHONY: all program run test deps ui ui-test linux linux-test lint-deps lint e2e-test asan asan-test win32 win32-test \
  release bench fuzz-deps fuzz-build fuzz fuzz-test clean

# The page's build output, which every build of the core embeds. It is made again only
# when a file under ui/ has changed, other than the installed packages and what the builds
# and tests write: the build reads its configuration, its sources, its own plugins and the
# tests that it type-checks from all over ui/ (tools/check-page-sources holds this list to
# what the build reads).
PAGE := ui/dist/index.html
PAGE_SOURCES := $(shell find ui \( -path ui/node_modules -o -path ui/dist -o -path ui/test-output \) -prune \
  -o -type f ! -name '*.tsbuildinfo' -print)
PROGRAM := $(BUILD)/linux/brivel-hueloft

# Plain make: the program, with its page embedded.
all: program

deps:
	@tools/install-deps

ui/node_modules/.package-lock.json: ui/package-lock.json | deps
	cd ui && npm ci --no-audit --no-fund

$(PAGE): $(PAGE_SOURCES) ui/node_modules/.package-lock.json
	cd ui && npm run build

ui: $(PAGE)

ui-test: ui
	tools/check-page-sources
	cd ui && npm test && npm run test:browser

# The benchmarks are built here too, so that a change that breaks one fails the tests; `make
# bench` measures them in a Release build of its own. A change of these options here
# configures the folder again.
$(BUILD)/linux/CMakeCache.txt: Makefile | deps
	cmake -S . -B $(BUILD)/linux -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVEL_BENCH=ON $(CMAKE_GEN)
	touch $@

program: $(BUILD)/linux/CMakeCache.txt $(PAGE)
	cmake --build $(BUILD)/linux --target brivel-hueloft -j $(JOBS)

linux: $(BUILD)/linux/CMakeCache.txt $(PAGE)
	cmake --build $(BUILD)/linux -j $(JOBS)

linux-test: linux
	cd $(BUILD)/linux && ctest -j $(JOBS) --output-on-failure

# The checks of .clang-tidy over the program's sources as the builds compile them: those of
# the Linux build, then the Windows layer as the Windows build compiles it. A std::expected
# that nobody reads fails here.
TIDY := run-clang-tidy-19 -clang-tidy-binary clang-tidy-19 -quiet -j $(JOBS)

lint-deps:
	@tools/install-deps lint

lint: lint-deps linux $(BUILD)/win32/CMakeCache.txt
	$(TIDY) -p $(BUILD)/linux '^$(CURDIR)/src/'
	$(TIDY) -p $(BUILD)/win32 -extra-arg=--target=x86_64-w64-mingw32 '^$(CURDIR)/src/platform/win32/'

$(BUILD)/asan/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=Debug -DBRIVEL_SANITIZE=ON

asan: $(BUILD)/asan/CMakeCache.txt $(PAGE)
	cmake --build $(BUILD)/asan -j $(JOBS)

asan-test: asan
	cd $(BUILD)/asan && ctest -j $(JOBS) --output-on-failure

$(BUILD)/win32/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD)/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_GEN)

win32: $(BUILD)/win32/CMakeCache.txt $(PAGE)
	cmake --build $(BUILD)/win32 -j $(JOBS)

win32-test: win32
	cd $(BUILD)/win32 && xvfb-run -a ctest -j $(JOBS) --output-on-failure

# The Windows program as it ships: optimised and stripped.
$(BUILD)/release/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD)/release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release

release: $(BUILD)/release/CMakeCache.txt $(PAGE)
	cmake --build $(BUILD)/release --target brivel-hueloft -j $(JOBS)

$(BUILD)/bench/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DBRIVEL_BENCH=ON

bench: $(BUILD)/bench/CMakeCache.txt
	cmake --build $(BUILD)/bench -j $(JOBS)
	@for b in $(BUILD)/bench/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The fuzz targets of tests/fuzz/, the one build made with clang (libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer); its compiler is installed only when it is asked for.
# `make fuzz` runs each for FUZZ_SECONDS; `make test` runs each over its committed corpus.
FUZZ_SECONDS ?= 300

fuzz-deps:
	@tools/install-deps fuzz

$(BUILD)/fuzz/CMakeCache.txt: | fuzz-deps
	CC=clang-19 CXX=clang++-19 cmake -S . -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVEL_FUZZ=ON

fuzz-build: fuzz-deps $(BUILD)/fuzz/CMakeCache.txt
	cmake --build $(BUILD)/fuzz --target fuzz_targets -j $(JOBS)

fuzz: fuzz-build
	tools/run-fuzz $(BUILD)/fuzz $(FUZZ_SECONDS)

fuzz-test: fuzz-build
	cd $(BUILD)/fuzz && ctest -L fuzz -j $(JOBS) --output-on-failure

# The real program on the simulated machine, driven over its page host as the page drives it:
# its commands, then the pages themselves in Chromium (the page is built first, so the
# program embeds this very page).
e2e-test: ui linux
	BRIVEL_EXE=$(abspath $(BUILD)/linux/brivel-hueloft) node --test tests/e2e/
	cd ui && BRIVEL_EXE=$(abspath $(BUILD)/linux/brivel-hueloft) npm run test:core

test: ui-test linux-test lint e2e-test asan-test win32-test fuzz-test

# The program on the simulated machine: it prints its page host's address and opens a
# Chromium window on it when one is installed (BRIVEL_BROWSER=none opens none). Ctrl+C ends
# it the way the tray's Quit does. Only the program and its page are built, quietly: a
# step says what it does only when it takes a while, and shows its output only when it fails.
run:
	@tools/install-deps
	@tools/quietly "Building the page..." $(BUILD)/logs/page.log $(MAKE) --no-print-directory ui
	@tools/quietly "Building the program..." $(BUILD)/logs/program.log $(MAKE) --no-print-directory program
	@$(PROGRAM)

clean:
	rm -rf $(BUILD)
