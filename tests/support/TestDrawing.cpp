#include "TestDrawing.h"

#include "KyrDrwDrawing.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrvaModel.h"
#include "KyrOsmSUHandler.h"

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

KyrBaseUnknown_var TestDrawing::LegacyContainer() const {
    KyrIDrwAccessContainer_var access(container.get());
    void* legacy = nullptr;
    if (access) access->GetLgcContainer(IID_KyrBaseUnknown, &legacy);
    return KyrAdopt(static_cast<KyrBaseUnknown*>(legacy));
}

KyrvaModel* TestDrawing::LegacyModel() const {
    return GetKyrvaModel(LegacyContainer().get());
}
