#include "KyrDibVisuToolbox.h"

#include "KyrGraphicAttributeSet.h"

void KyrDibVisuToolbox::SetVisualPriority(int visualType, KyrGraphicAttributeSet& set) {
    set.SetPriority(visualType);
}
