# The whole set-up: `make run` and `make test` install what is missing, then build.
BUILD  := build
JOBS   ?= $(shell nproc)
CMAKE_GEN := -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

export BRIVEL_WINEPREFIX := $(abspath $(BUILD)/win32/wineprefix)
export ASAN_OPTIONS := detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS := halt_on_error=1:print_stacktrace=1

.PHONY: all run test deps ui ui-test linux linux-test e2e-test asan asan-test win32 win32-test bench clean

all: linux

deps:
	@tools/install-deps

ui/node_modules/.package-lock.json: ui/package-lock.json | deps
	cd ui && npm ci --no-audit --no-fund

ui: ui/node_modules/.package-lock.json
	cd ui && npm run build

ui-test: ui
	cd ui && npm test && npm run test:browser

$(BUILD)/linux/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD)/linux -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_GEN)

linux: $(BUILD)/linux/CMakeCache.txt
	cmake --build $(BUILD)/linux -j $(JOBS)

linux-test: linux
	cd $(BUILD)/linux && ctest -j $(JOBS) --output-on-failure

$(BUILD)/asan/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=Debug -DBRIVEL_SANITIZE=ON

asan: $(BUILD)/asan/CMakeCache.txt
	cmake --build $(BUILD)/asan -j $(JOBS)

asan-test: asan
	cd $(BUILD)/asan && ctest -j $(JOBS) --output-on-failure

$(BUILD)/win32/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD)/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo

win32: $(BUILD)/win32/CMakeCache.txt
	cmake --build $(BUILD)/win32 -j $(JOBS)

win32-test: win32
	cd $(BUILD)/win32 && xvfb-run -a ctest -j $(JOBS) --output-on-failure

$(BUILD)/bench/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DBRIVEL_BENCH=ON

bench: $(BUILD)/bench/CMakeCache.txt
	cmake --build $(BUILD)/bench -j $(JOBS)
	@for b in $(BUILD)/bench/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The real program on the simulated machine, driven over its page host as the page drives it:
# its commands, then the pages themselves in Chromium (the page is built first, so the
# program embeds this very page).
e2e-test: ui linux
	BRIVEL_EXE=$(abspath $(BUILD)/linux/brivel-hueloft) node --test tests/e2e/
	cd ui && BRIVEL_EXE=$(abspath $(BUILD)/linux/brivel-hueloft) npm run test:core

test: ui-test linux-test e2e-test asan-test win32-test

# The program on the simulated machine: it prints its page host's address and opens a
# Chromium window on it when one is installed (BRIVEL_BROWSER=none opens none). Ctrl+C ends
# it the way the tray's Quit does. The page is built first, so the core embeds it.
run: ui
	$(MAKE) linux
	$(BUILD)/linux/brivel-hueloft

clean:
	rm -rf $(BUILD)
