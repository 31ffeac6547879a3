#pragma once
// The bands at the screen's edges that notches, rounded corners and system bars cover, in the
// interface canvas's units, for screens that keep their controls clear of them. The front end's
// safe-area manager installs itself here while it lives; screens that find nothing installed
// work out what they need from the screen themselves.
namespace velmora {

class SafeAreaInsets {
public:
    virtual ~SafeAreaInsets() = default;

    // All four never negative.
    virtual float UnsafeTopHeight() const = 0;
    virtual float UnsafeBotHeight() const = 0;
    virtual float UnsafeLeftWidth() const = 0;
    virtual float UnsafeRightWidth() const = 0;
    // False until the bands reflect the screen's safe area.
    virtual bool HasSafeArea() const = 0;

    static SafeAreaInsets* Current() { return current_; }
    static void Install(SafeAreaInsets* insets) { current_ = insets; }
    // Only the installed one uninstalls, so a second copy going away leaves the first in place.
    static void Uninstall(const SafeAreaInsets* insets) {
        if (current_ == insets) current_ = nullptr;
    }

private:
    static inline SafeAreaInsets* current_ = nullptr;
};

}  // namespace velmora
