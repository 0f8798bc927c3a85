#include "Action.h"

#include <algorithm>

namespace fw {

Action::~Action() {
    // Each control forgets the action before it goes; none is left pointing at it.
    while (!clients_.empty()) {
        ActionClient* c = clients_.back();
        clients_.pop_back();
        c->ActionGone();
    }
}

void Action::SetCaption(const std::wstring& caption) {
    caption_ = caption;
    // A copy: a control's reaction may attach or detach controls.
    const std::vector<ActionClient*> clients = clients_;
    for (ActionClient* c : clients)
        c->ActionUpdated();
}

bool Action::Execute() {
    if (!OnExecute)
        return false;
    OnExecute(*this);
    return true;
}

void Action::Attach(ActionClient& client) {
    if (std::find(clients_.begin(), clients_.end(), &client) == clients_.end())
        clients_.push_back(&client);
}

void Action::Detach(ActionClient& client) noexcept {
    std::erase(clients_, &client);
}

} // namespace fw
