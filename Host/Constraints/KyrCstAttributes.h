// Names and values of the text attributes of a constraint of the constraint modeler. Each text is its own name.
#pragma once

// The direction a distance constraint measures along: the first or second axis of its sketch, or none (the true
// distance).
constexpr const char* KyrCstAttr_Direction = "KyrCstAttr_Direction";
constexpr const char* KyrCstVal_Direction_1 = "KyrCstVal_Direction_1";
constexpr const char* KyrCstVal_Direction_2 = "KyrCstVal_Direction_2";
constexpr const char* KyrCstVal_Direction_None = "KyrCstVal_Direction_None";
