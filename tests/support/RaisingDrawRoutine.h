// Runs a creation while one legacy drawing routine is switched to raise a host error, and checks what every
// creation must give then: a null answer, no host error let through, the switch used, no primitive left.
#pragma once
#include <gtest/gtest.h>

#include "KyrError.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawing.h"

template <class Create>
void ExpectNullOnRaise(const char* routine, int at, Create&& create) {
    const int live = KyrGraphicPrimitive::LiveCount();
    KyrLgcDrawState::Get().raiseIn = routine;
    KyrLgcDrawState::Get().raiseAt = at;
    decltype(create()) made = nullptr;
    bool raised = false;
    try {
        made = create();
    } catch (KyrError* error) {
        raised = true;
        error->Release();
    }
    KyrLgcDrawState::Get().raiseIn.clear();
    EXPECT_FALSE(raised);
    EXPECT_EQ(nullptr, made);
    EXPECT_EQ(0, KyrLgcDrawState::Get().raiseAt) << "the switch did not act";
    KyrLgcDrawState::Get().raiseAt = 0;
    EXPECT_EQ(live, KyrGraphicPrimitive::LiveCount());
    if (made) made->Destroy();
}
