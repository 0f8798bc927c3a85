// An action: a command with a caption that controls take on. A control with an
// attached action shows the action's caption and, when clicked without an
// OnClick handler of its own, runs the action's execute step.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fw {

// What an action tells the controls that show it.
class ActionClient {
public:
    // The caption changed.
    virtual void ActionUpdated() = 0;
    // The action is going: forget it.
    virtual void ActionGone() noexcept = 0;

protected:
    ~ActionClient() = default;
};

class Action {
public:
    Action() = default;
    explicit Action(std::wstring caption) : caption_(std::move(caption)) {}
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    // The controls that still show it are let go first.
    ~Action();

    const std::wstring& Caption() const noexcept { return caption_; }
    // Every control attached to the action takes the new caption.
    void SetCaption(const std::wstring& caption);

    std::function<void(Action& sender)> OnExecute;
    // Runs OnExecute; false when the action has none.
    bool Execute();

    // For the controls that show it, as they attach and detach themselves.
    void Attach(ActionClient& client);
    void Detach(ActionClient& client) noexcept;

private:
    std::wstring caption_;
    std::vector<ActionClient*> clients_;
};

} // namespace fw
