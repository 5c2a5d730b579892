#pragma once

class LayoutNode;
class SceneObject;

/// Gives the object the rectangle and the widgets that the node asks for; docs/ui.md lists the keys.
void MakeWidgets(LayoutNode& node, SceneObject& object);
/// The part of that which needs the object's children.
void ConnectChildren(SceneObject& object);
