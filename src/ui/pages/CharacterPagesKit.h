#pragma once
// What the character menu's pages share: texts by key, labels and pictures that may be missing from a layout,
// the back key, refusals, and the small unscaled growths and fades the pages play.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"

class Control_PressToMove;
class PagesWindow;

namespace Model::InstanceModel {
class IMRole;
}

namespace charpages {

// The text of a key in the current language; an empty key gives the empty text, a missing one the key itself.
std::string Text(std::string_view key);
void SetText(const zn::Ref<zn::Text>& label, const std::string& text);
// The picture at the address, or none; an empty address or one ending in "/" loads nothing.
std::shared_ptr<zn::Sprite> Sprite(const std::string& address);
void SetSprite(const zn::Ref<zn::Image>& image, const std::string& address);
void SetShown(const zn::Ref<zn::SceneObject>& obj, bool shown);

// The player's record; none outside play.
std::shared_ptr<Model::InstanceModel::IMRole> Player();
// The page stack, or none.
PagesWindow* Stack();
// The back key went down this frame while no message box shows.
bool BackPressed();
// -1 or 1 when the previous or next tab key went down this frame, else 0; nothing while a message box shows.
int TabStep();
// Makes a focus list answer keys only for the items it holds now (a tap already reaches an item itself) and
// starts its selection anew; call it after each rebuild of the items.
void KeysOnly(Control_PressToMove& keys);
// A refusal or notice in the hint box, with the error sound when asked.
void Hint(std::string_view key, bool withSound);
// Scales the object from nothing to `to` over `seconds` of unscaled time; InQuad when `easeIn`.
void GrowFromNothing(zn::SceneObject& obj, float to, float seconds, bool easeIn = false);
// White at no alpha, then faded in over `seconds` of unscaled time.
void FadeInWhite(zn::Image& image, float seconds);
// The close of a read-only character page: never the last page; with two pages stacked play resumes first.
void CloseCharacterPage();
// Gold as the pages show it: the number in its shortest text.
std::string GoldText(double gold);

}  // namespace charpages
