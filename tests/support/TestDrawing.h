// A drawing with one sheet and one view, made through the calls a host makes; features of the drafting
// catalogue can be made in its container and put in the view.
#pragma once
#include "KyrIDrawing.h"
#include "KyrISheet.h"
#include "KyrIView.h"

class KyrGeoFactory;
class KyrvaModel;

class TestDrawing {
  public:
    explicit TestDrawing(const char* name = "Drawing1");

    // A feature of the drafting catalogue ("DraftCatalog.feat") made in the drawing container, put in the view
    // when inView is set. Null when the startup is unknown.
    KyrISpecObject_var Instanciate(const char* startup, const char* name = nullptr, bool inView = true);
    // A bare host feature of a late type no catalogue here has a startup for (a table, a callout ...), made in
    // the drawing container and put in the view when inView is set.
    KyrISpecObject_var MakeFeature(const char* lateType, const char* name = nullptr, bool inView = true);

    // The drawing's legacy annotation container ("LgcAnndCont") and the legacy model it stands for.
    KyrBaseUnknown_var LegacyContainer() const;
    KyrvaModel* LegacyModel() const;
    // The drawing's geometry factory (its container's, for IID_KyrGeoFactory); null when none.
    KyrGeoFactory* GeometryFactory() const;

    KyrIDrawing_var drawing;
    KyrISheet_var sheet;
    KyrIView_var view;
    KyrBaseUnknown_var container;  // the drawing container
};
