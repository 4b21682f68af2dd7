// What a view answers as the provider of geometry connections until the view's own provider is built: a view
// (late type "View") is its own 2D presentation context (its kind as TestViewPresentationContext gives it) and
// makes a dimension's connection as a feature of late type "TestGeometryConnection" in the view's container,
// over the elements of the selections in order, answering the constraint-geometry handler for kinds 1 and 2
// only. The kind written to the flag and the status are set per session; every call is recorded. With a sketch
// set, the view also answers its sketch editor: an edition state that BeginEdition sets to 1 and EndEdition
// to 0, each call recorded.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "KyrIAnnGeometryConnectionProvider.h"
#include "KyrISpecObject.h"

struct TestViewConnectionCall {
    int type = 0;
    int selections = 0;
    int connectors = 0;  // the non-null connectors given
    int descriptionMode = 0;
    KyrBaseUnknown_var view;  // the view asked
};

struct TestViewConnectionData {
    int kind = 2;           // the connection kind written to the flag on success
    HRESULT status = S_OK;  // a failed status makes no connection and writes -1
    std::vector<TestViewConnectionCall> calls;
    std::vector<KyrISpecObject_var> made;  // the connections made, in order
    std::function<void()> onCreate;        // run when a connection is asked for (may raise a host error)
    std::function<void(KyrBaseUnknown*)> onMade;  // run with each connection made, before it is answered
    bool sketch = false;                   // whether the view answers its sketch editor
    int editionState = 0;
    std::vector<std::string> sketchCalls;  // "BeginEdition", "EndEdition", in order
};

namespace TestViewConnectionProvider {
// Makes views answer both interfaces (and the connections made answer theirs, TestGeometryConnection).
void Attach();
TestViewConnectionData& Data();
}  // namespace TestViewConnectionProvider
