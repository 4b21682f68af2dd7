// The base-interface handle the dimension expert's toolbox gives for an interface pointer.
#include <gtest/gtest.h>

#include "KyrDrwDimExpertToolbox.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

// Checks that a handle from the toolbox adds one reference to the object while it lives, gives it
// back when destroyed, and is null for a null pointer.
class ExpertToolbox : public VelmoraTest {};

TEST_F(ExpertToolbox, AHandleHoldsOneReference) {
    TestDrawing drawing;
    KyrBaseUnknown* object = drawing.container.get();
    // Counts are compared with this starting value because the drawing already holds the object.
    ULONG before = object->GetRefCount();
    {
        KyrBaseUnknown_var handle = KyrDrwDimExpertToolbox::GetBaseUnknownVar(object);
        ASSERT_TRUE(handle);
        EXPECT_EQ(object->GetImpl(), handle->GetImpl());
        EXPECT_EQ(before + 1, object->GetRefCount());
    }
    EXPECT_EQ(before, object->GetRefCount());
    EXPECT_FALSE(KyrDrwDimExpertToolbox::GetBaseUnknownVar(nullptr));
}
