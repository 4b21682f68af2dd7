/*
 * Builds a drawing together with its document and containers, and gives access to its sheets and
 * standard. Create first sets up the document, the drawing container and the legacy container with
 * its model, then adds the drawing as a feature and tells the container about it. Sheets live in a
 * component list and the standard in a single component attribute, both defined by the constructor
 * before anything is stored in them.
 */
#include "KyrDrwDrawing.h"

#include "KyrDrwContainer.h"
#include "KyrDrwSheet.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecDocument.h"
#include "KyrvaModel.h"

KyrImplementClass(KyrDrwDrawing, Implementation, KyrSpecObject, KyrNull);

namespace {
const char* const kSheets = "Sheets";
const char* const kStandard = "Standard";
}  // namespace

KyrIDrawing_var KyrDrwDrawing::Create(const char* name) {
    if (!name) return nullptr;
    auto document = KyrSpecDocument::New(name, "KyrDrawing");
    auto* container = static_cast<KyrDrwContainer*>(document->AddContainer(new KyrDrwContainer(name)));
    // The legacy annotation container stands for the drawing's legacy model.
    KyrvaModel::Create(name)->BindContainer(document->CreateContainer("LgcAnndCont", name));
    auto* made = new KyrDrwDrawing(name);
    // Adopted at once, so that this variable holds the drawing while the steps below work on the
    // plain pointer.
    KyrIDrawing_var drawing = KyrAdopt(static_cast<KyrIDrawing*>(made));
    container->AddFeature(made);
    container->SetDrawing(drawing);
    KyrOsmSUHandler handler("DrwStandard", "KyrDrafting", "DraftCatalog.feat");
    KyrISpecObject_var standard;
    // A standard that can't be made doesn't stop the creation: the drawing is returned all the
    // same, with its standard attribute left unset here.
    if (SUCCEEDED(handler.Instanciate(standard, static_cast<KyrIContainer*>(container), "DrwStandard")))
        made->SetSpecObject(KyrSpecInternKey(kStandard), standard);
    return drawing;
}

KyrDrwDrawing::KyrDrwDrawing(const char* name) : KyrSpecObject("DrwDrawing", name) {
    DefineAttribute(kSheets, KyrSpecKindList, KyrSpecKindComponent);
    DefineAttribute(kStandard, KyrSpecKindComponent);
}

void* KyrDrwDrawing::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrawing) return static_cast<KyrIDrawing*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

int KyrDrwDrawing::GetSheetCount() {
    return GetListSize(KyrSpecInternKey(kSheets));
}

KyrISheet* KyrDrwDrawing::GetSheet(int position) {
    return ComponentAt<KyrISheet>(kSheets, position);
}

KyrISheet* KyrDrwDrawing::GetCurrentSheet() {
    KyrISheet_var current(_current.get());
    // Without a current sheet the one at position 1 is taken.
    if (!current) return GetSheet(1);
    // The local variable gives up its own reference on return, so another is taken for the caller.
    current->AddRef();
    return current.get();
}

KyrISheet* KyrDrwDrawing::CreateSheet(const char* name) {
    if (!name) return nullptr;
    auto sheet = KyrAdopt(new KyrDrwSheet(name));
    // A sheet the list refuses is released by the smart pointer; only one that entered it is
    // detached for the caller.
    if (FAILED(AddNewComponent(kSheets, sheet.get()))) return nullptr;
    return static_cast<KyrISheet*>(sheet.Detach());
}

KyrBaseUnknown* KyrDrwDrawing::GetDrawingContainer() {
    return GetFeatContainer();
}

KyrISpecObject* KyrDrwDrawing::GetStandard() {
    return GetSpecObject(KyrSpecInternKey(kStandard));
}
