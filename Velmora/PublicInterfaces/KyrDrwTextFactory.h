// Creates drafting texts (the text startup of "DraftCatalog.feat") alone in a container or placed in a view, and
// dispatches their creation or modification.
#pragma once
#include "KyrIDrwText.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"

class KyrDrwTextFactory {
public:
    explicit KyrDrwTextFactory(KyrBaseUnknown* object);
    virtual ~KyrDrwTextFactory();

    // A new text in the container of the object's feature, in no view; null (reported) when none is made.
    static KyrIDrwText_var CreateIsolatedText(KyrBaseUnknown* object);
    // A new text placed in the view, connected and its creation dispatched.
    static KyrIDrwText_var CreateCpxText(KyrIView_var view);
    // Mode 0 connects the feature and dispatches its creation; any other mode dispatches a modification.
    static void SendEvent(KyrISpecObject_var feature, int mode);
};
