#pragma once
// What the message bus needs of the profile to save when the application is sent to the
// background: whether a game is running, and a save. The profile registers itself here, which
// keeps the bus free of the profile's own header.
namespace velmora {

class ISaveService {
public:
    virtual ~ISaveService() = default;
    virtual bool HasActiveSession() const = 0;
    // force ignores the profile's own save throttling.
    virtual void Save(bool force) = 0;
    // Blocks until a save still being written has ended.
    virtual void WaitForSave() {}

    // The registered service, or nullptr when none is (nothing is saved then).
    static ISaveService* Active() { return active_; }
    static void SetActive(ISaveService* service) { active_ = service; }

private:
    static inline ISaveService* active_ = nullptr;
};

}  // namespace velmora
