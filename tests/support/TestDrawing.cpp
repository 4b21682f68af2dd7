/*
 * Builds the small drawing that tests work in and reaches what lies behind it. The constructor
 * goes from the drawing to its container, sheet and view, and the other methods start from the
 * members it filled. A feature goes into the container first and then, if asked, into the view.
 * The legacy container and the geometry factory are both reached through the container's
 * KyrIDrwAccessContainer interface.
 */
#include "TestDrawing.h"

#include "KyrDrwDrawing.h"
#include "KyrGeoFactory.h"
#include "KyrIContainer.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrvaModel.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecContainer.h"
#include "KyrSpecObject.h"

TestDrawing::TestDrawing(const char* name) {
    drawing = KyrDrwDrawing::Create(name);
    if (!drawing) return;
    container = KyrAdopt(drawing->GetDrawingContainer());
    sheet = KyrAdopt(drawing->CreateSheet("Sheet.1"));
    if (sheet) view = KyrAdopt(sheet->CreateView("Front view"));
}

KyrISpecObject_var TestDrawing::Instanciate(const char* startup, const char* name, bool inView) {
    KyrOsmSUHandler handler(startup, "VelmoraTest", "DraftCatalog.feat");
    KyrISpecObject_var feature;
    if (FAILED(handler.Instanciate(feature, container, name))) return nullptr;
    if (inView && view && FAILED(view->AddComponent(feature))) return nullptr;
    return feature;
}

KyrISpecObject_var TestDrawing::MakeFeature(const char* lateType, const char* name, bool inView) {
    KyrSpecContainer* holder = KyrSpecContainer::FromComponent(container);
    if (!holder || !lateType || !*lateType) return nullptr;
    // A null or empty name falls back to the late type.
    auto feature = KyrAdopt(new KyrSpecObject(lateType, name && *name ? name : lateType));
    holder->AddFeature(feature.get());
    KyrISpecObject_var made(static_cast<KyrISpecObject*>(feature.get()));
    // Without a view the feature is still answered and lies in the container alone. When the view
    // refuses it, null is answered although the holder already has the feature.
    if (inView && view && FAILED(view->AddComponent(made))) return nullptr;
    return made;
}

KyrBaseUnknown_var TestDrawing::LegacyContainer() const {
    KyrIDrwAccessContainer_var access(container.get());
    void* legacy = nullptr;
    if (access) access->GetLgcContainer(IID_KyrBaseUnknown, &legacy);
    return KyrAdopt(static_cast<KyrBaseUnknown*>(legacy));
}

KyrGeoFactory* TestDrawing::GeometryFactory() const {
    KyrIDrwAccessContainer_var access(container.get());
    void* answered = nullptr;
    if (!access || FAILED(access->GetDrawingContainer(IID_KyrGeoFactory, &answered))) return nullptr;
    return static_cast<KyrGeoFactory*>(answered);
}

KyrvaModel* TestDrawing::LegacyModel() const {
    return GetKyrvaModel(LegacyContainer().get());
}
