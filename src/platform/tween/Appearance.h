#pragma once

#include "platform/core/Math.h"

namespace zorbel {

class SceneObject;
class Sprite;

/// The looks of an object, whichever component draws it. An object that draws nothing is white and ignores changes.
namespace Appearance {

Color ColorOf(const SceneObject& object);
void SetColor(SceneObject& object, Color color);
/// That of the object's canvas group if it has one, and else that of its colour. A UI element with neither
/// is given a group.
float AlphaOf(const SceneObject& object);
void SetAlpha(SceneObject& object, float alpha);
Sprite SpriteOf(const SceneObject& object);
void SetSprite(SceneObject& object, const Sprite& sprite);

/// Whether the object is on a canvas.
bool IsInInterface(const SceneObject& object);
/// The length of an art unit in the object's own coordinates, and in those in which it is placed.
float ArtUnitWithin(const SceneObject& object);
float ArtUnitAround(const SceneObject& object);

} // namespace Appearance

} // namespace zorbel
