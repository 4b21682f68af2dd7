// Visual priorities of drafting objects: an attribute set drawn for a visual-object type takes that type as its
// priority, so that higher types are drawn over lower ones.
#pragma once

class KyrGraphicAttributeSet;

class KyrDibVisuToolbox {
public:
    static void SetVisualPriority(int visualType, KyrGraphicAttributeSet& set);
};
