#pragma once
// A hold on the menus' keys that is kept apart from the pages' own waits (a controls row waiting for a key keeps
// using Control_PressToMove::CanPressMove): while a play-time notice shows, lists do not move, pages take no
// commands and the controls rows take no keys, and ending the hold gives nothing back that another page froze.
namespace MenuHold {
inline bool byNotice = false;
}
