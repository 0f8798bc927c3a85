#include "Action.h"

#include "Control.h"

#include <algorithm>

namespace fw {

Action::~Action() {
    // Each control forgets the action before it goes; none is left pointing at it.
    while (!clients_.empty())
        clients_.back()->SetAction(nullptr);
}

void Action::SetCaption(const std::wstring& caption) {
    caption_ = caption;
    // A copy: a control's reaction may attach or detach controls.
    const std::vector<Control*> clients = clients_;
    for (Control* c : clients)
        c->ActionUpdated();
}

bool Action::Execute() {
    if (!OnExecute)
        return false;
    OnExecute(*this);
    return true;
}

void Action::Attach(Control& control) {
    if (std::find(clients_.begin(), clients_.end(), &control) == clients_.end())
        clients_.push_back(&control);
}

void Action::Detach(Control& control) noexcept {
    std::erase(clients_, &control);
}

} // namespace fw
