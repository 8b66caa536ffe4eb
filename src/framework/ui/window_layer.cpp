/*
 * Keeps one window current and decides what follows it. ShowScreen drops a request, queues it or
 * hands it to DoShow; HideScreen then serves the queue first and the history second, again through
 * DoShow. The history is a stack whose last entry belongs to the current window. DoShow and
 * HideScreen list their window as in transition, and the input stays blocked until the windows'
 * finish signals have emptied that list.
 */
#include "framework/ui/window_layer.h"

namespace mergehold::inline Talvor::inline UIFramework {

void WindowUILayer::Describe(Fields<WindowUILayer>& fields) {
  fields.Required("priorityParaLayer", &WindowUILayer::priorityParaLayer);
}

// The callbacks hold `window` by reference, so OnScreenUnregistered has to disconnect them before
// the window goes away.
void WindowUILayer::OnScreenRegistered(IWindowController& window) {
  window.InTransitionFinished.Connect(this, [this, &window](auto&) { RemoveTransition(window); });
  window.OutTransitionFinished.Connect(this, [this, &window](auto&) {
    RemoveTransition(window);
    priorityParaLayer->RefreshDarken();
  });
  window.CloseRequest.Connect(this, [this, &window](auto&) { HideScreen(window); });
}

void WindowUILayer::OnScreenUnregistered(IWindowController& window) {
  window.InTransitionFinished.Disconnect(this);
  window.OutTransitionFinished.Disconnect(this);
  window.CloseRequest.Disconnect(this);

  // The layer will not hear from it again, so it must neither come back nor keep the input blocked.
  const auto isOfWindow = [&](const WindowHistoryEntry& entry) { return entry.screen.Get() == &window; };
  std::erase_if(queue_, isOfWindow);
  std::erase_if(history_, isOfWindow);
  if (current_.Get() == &window) current_ = nullptr;
  RemoveTransition(window);
}

void WindowUILayer::ReparentScreen(AUIScreenController& screen, SceneObject& screenObject) {
  const auto* window = dynamic_cast<const IWindowController*>(&screen);
  if (!window) Log::Error("[WindowUILayer] Screen {} is not a Window!", screenObject.Name());
  if (window && window->IsPopup()) {
    priorityParaLayer->AddScreen(screenObject);
  } else {
    screenObject.SetParent(&Object());
  }
}

void WindowUILayer::ShowScreen(IWindowController& window, std::shared_ptr<IScreenProperties> properties) {
  WindowHistoryEntry entry{&window, std::dynamic_pointer_cast<IWindowProperties>(properties)};
  // Asked first, because a window that refuses its properties never finishes a transition.
  if (!window.Accepts(entry.properties.get())) return;
  if (ShouldEnqueue(entry)) {
    queue_.push_back(std::move(entry));
  } else {
    DoShow(entry);
  }
}

bool WindowUILayer::ShouldEnqueue(const WindowHistoryEntry& entry) const {
  if (!current_ && queue_.empty()) return false;
  // The caller's priority counts only with suppressPrefabProperties set; otherwise the template's
  // does, even when properties were passed.
  const bool overrides = entry.properties && entry.properties->suppressPrefabProperties;
  const auto priority = overrides ? entry.properties->windowQueuePriority : entry.screen->QueuePriority();
  return priority == WindowPriority::Enqueue;
}

void WindowUILayer::DoShow(const WindowHistoryEntry& entry) {
  IWindowController& window = *entry.screen;
  if (current_ != entry.screen) {
    // A popup leaves the window beneath it visible, though that one is no longer current.
    if (current_ && current_->HideOnForegroundLost() && !window.IsPopup()) current_->Hide();
    history_.push_back(entry);
  } else if (entry.properties && !history_.empty()) {
    // Showing the current window again adds no entry; it renews the properties with which the
    // history would bring it back.
    history_.back().properties = entry.properties;
  }
  AddTransition(window);
  if (window.IsPopup()) priorityParaLayer->DarkenBG();
  window.Show(entry.properties);
  current_ = &window;
}

void WindowUILayer::HideScreen(IWindowController& window) {
  if (current_.Get() != &window) {
    return Log::Error(
        "[WindowUILayer] Hide requested on WindowId {} but that's not the currently open one ({})! "
        "Ignoring request.",
        window.ScreenId, current_ ? current_->ScreenId : "current is null");
  }
  if (!history_.empty()) history_.pop_back();
  // Listed before Hide, because a transition that ended during that call would otherwise be added
  // after its removal and keep the input blocked.
  AddTransition(window);
  window.Hide();
  current_ = nullptr;

  if (!queue_.empty()) {
    const WindowHistoryEntry next = std::move(queue_.front());
    queue_.erase(queue_.begin());
    DoShow(next);
  } else if (!history_.empty()) {
    // Taken off first, since DoShow pushes it again: with history A, B, hiding B leaves A, this
    // empties the list, and DoShow ends with A alone.
    const WindowHistoryEntry previous = std::move(history_.back());
    history_.pop_back();
    DoShow(previous);
  }
}

void WindowUILayer::HideAll(bool animate) {
  AUILayer::HideAll(animate);
  current_ = nullptr;
  priorityParaLayer->RefreshDarken();
  history_.clear();
}

void WindowUILayer::AddTransition(IWindowController& window) {
  transitioning_.push_back(&window);
  RequestScreenBlock.Emit();
}

void WindowUILayer::RemoveTransition(IWindowController& window) {
  // A window hidden before its show transition ended is listed twice; one finish signal removes
  // both entries.
  std::erase(transitioning_, Handle<IWindowController>(&window));
  if (transitioning_.empty()) RequestScreenUnblock.Emit();
}

}  // namespace mergehold::inline Talvor::inline UIFramework
