// One running copy of the program per user session. The first start owns a
// named mutex for its whole life; a later start asks the first one to show
// itself and ends without a window of its own, or, when the first is closing,
// waits for it to end and runs in its place.
#pragma once

#include "Handles.h"

namespace fw {

class SingleInstance {
public:
    // name: the mutex's name in the session's namespace.
    explicit SingleInstance(const wchar_t* name);
    // The name is free for the next start as soon as this copy is done.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True unless another copy in this session holds the name. A name that
    // cannot be made at all lets this copy run: two windows are better than none.
    bool First() const noexcept { return first_; }

    // Asks the first copy's application to show itself (restored if it was
    // minimised, brought to the front) and returns false once it has answered
    // that it has. A first copy that is closing, or does not answer, is waited
    // for to end: then this copy holds the name and the result is true. Gives up
    // after a few seconds (false): two copies are never shown at once.
    bool ShowFirstOrTakeOver();

private:
    UniqueKernelObject mutex_;
    bool first_ = true;
};

} // namespace fw
