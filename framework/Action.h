// An action: a command with a caption that controls take on. A control with an
// attached action shows the action's caption and, when clicked without an
// OnClick handler of its own, runs the action's execute step.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fw {

class Control;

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

private:
    friend class Control; // attaches and detaches itself, nothing else
    void Attach(Control& control);
    void Detach(Control& control) noexcept;

    std::wstring caption_;
    std::vector<Control*> clients_;
};

} // namespace fw
