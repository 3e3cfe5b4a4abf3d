/*
 * Keeps the handlers to run when the player table is replaced, and skips those whose subscriber is
 * gone.
 */
#include "gui/ui/WindowHost.h"

#include <QObject>
#include <algorithm>

namespace dorkat {

void WindowHost::PlayerTableChanged() {
    // Subscriptions of destroyed objects are dropped here, at the next change.
    std::erase_if(playerTableSubscribers_, [](const Subscription& s) { return s.subscriber.isNull(); });
    // A copy: a handler may open or close windows.
    const std::vector<Subscription> subscribers = playerTableSubscribers_;
    // Each subscriber is checked again, since an earlier handler may have destroyed it.
    for (const Subscription& s : subscribers)
        if (s.subscriber) s.handler();
}

// Duplicates are not looked for: a subscriber added twice is told twice.
void WindowHost::OnPlayerTableChanged(QObject* subscriber, std::function<void()> handler) {
    playerTableSubscribers_.push_back({subscriber, std::move(handler)});
}

}  // namespace dorkat
