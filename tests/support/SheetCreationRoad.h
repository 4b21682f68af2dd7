// What the view's creation from selections needs in this process, as the demonstration host attaches it: the
// host's dimension observes its references and takes part in drafting updates. Everything else is the library's
// own and the host stand-in's (the views' legacy services included).
#pragma once
#include "DimensionedSheet.h"
#include "KyrDrwDimensionObserverStandIn.h"
#include "TestDrawing.h"

class SheetCreationRoad {
public:
    SheetCreationRoad(TestDrawing&, DimensionedSheet::Sheet&) {
        KyrDrwDimensionObserverStandIn::Attach();
        KyrDrwDimensionObserverStandIn::AttachUpdateListener();
    }
    SheetCreationRoad(const SheetCreationRoad&) = delete;
    SheetCreationRoad& operator=(const SheetCreationRoad&) = delete;
};
