// One change to the screen made of several calls: a tick of the colour-apply thread (zoom,
// colour filter, gamma ramps, vibrance) or its restore. Windows shows each call as it comes
// and has nothing of this; a simulated machine shows the change once, after its last call,
// so that whoever watches it from outside sees what the program meant to show.
#pragma once

class ScreenChanges {
public:
    virtual ~ScreenChanges() = default;
    virtual void begin() = 0;
    virtual void end() = 0;
};

// The calls made while it lives are one change. Without a ScreenChanges each call stands alone.
class ScreenChange {
public:
    explicit ScreenChange(ScreenChanges* changes) : changes_(changes) {
        if (changes_) changes_->begin();
    }
    ~ScreenChange() {
        if (changes_) changes_->end();
    }
    ScreenChange(const ScreenChange&) = delete;
    ScreenChange& operator=(const ScreenChange&) = delete;

private:
    ScreenChanges* changes_;
};
