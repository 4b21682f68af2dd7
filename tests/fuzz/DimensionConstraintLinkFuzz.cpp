// The constraint or parameter of a dimension read from what the library did not write: the kind of the
// attribute "GenDimCstOrParameter", the name, type, storage and loaded state of the document its target lies
// in (hence the persistent name the target's document identifier is made from), the generated-dimension
// information and the style version and creation type of the dimension. A failing answer hands out nothing, an
// object handed out is the one designated (or the shape its connection connects), and a link into an unloaded
// document of a data-management storage is followed only when the generated-dimension information vouches for it.
#include <string>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrConnection.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDocumentServices.h"
#include "KyrHostSession.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "KyrStorageEnvironment.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

namespace {
KyrBaseUnknown_var Environment(int choice) {
    switch (choice % 4) {
        case 1:
            return KyrStorageEnvironment::New();
        case 2:
            return Pdmx1::New();
        case 3:
            return Vaultra5::New();
        default:
            return nullptr;
    }
}

KyrISpecObject_var Add(KyrSpecContainer* container, KyrSpecObject* made) {
    auto held = KyrAdopt(made);
    if (container) container->AddFeature(made);
    return KyrISpecObject_var(static_cast<KyrISpecObject*>(made));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const int kind = input.Take<uint8_t>();
        const uint8_t flags = input.Take<uint8_t>();
        const int environmentChoice = input.Take<uint8_t>();
        const int version = input.Take<int32_t>();
        const int creationType = input.Take<int8_t>();
        const std::string documentName = input.Piece();
        const std::string documentType = input.Piece();
        const bool loaded = flags & 1, generating = flags & 2, inDocument = flags & 4, connection = flags & 8,
                   withInfo = flags & 16, stored = flags & 32;

        TestDrawing drawing("Fuzz");
        AttachDimensionContracts();
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        attributes->SetVersion(version);
        attributes->SetCreationType(creationType);

        auto document = KyrSpecDocument::New(documentName.c_str(), documentType.c_str());
        KyrSpecContainer* container = inDocument ? document->CreateContainer("KyrPrtCont", "Part") : nullptr;
        KyrDocumentServices::SetLoaded(document.get(), loaded);
        KyrDocumentServices::SetStorageEnvironment(document.get(), Environment(environmentChoice).get());
        KyrISpecObject_var shape = Add(container, new KyrSpecObject("Shape", "Shape.1"));
        KyrISpecObject_var target;
        if (connection) {
            auto* made = new KyrConnection("Connection.1");
            target = Add(container, made);
            KyrAdopt(made->AddAttribute("_ShapeConnector", KyrSpecKindLink));
            KyrISpecAttrKey_var key = KyrAdopt(made->GetAttrKey("_ShapeConnector"));
            made->SetSpecObject(key, shape.get());
        } else {
            target = Add(container, new KyrSpecObject("ConstraintDYS", "Length.1"));
        }

        KyrISpecAttrAccess_var access(dimension.feature.get());
        if (withInfo) {
            KyrAdopt(dimension.feature->AddAttribute("GenDimInfo", KyrSpecKindComponent, 1));
            auto info = KyrAdopt(new KyrDftGenDimInfoStandIn);
            if (generating) info->firstElement = shape.get();
            if (stored) info->SetFirstStoredObject(target.get());
            KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GenDimInfo"));
            access->SetSpecObject(key, static_cast<KyrISpecObject*>(info.get()));
        }
        KyrISpecAttribute_var attribute = KyrAdopt(dimension.feature->AddAttribute("GenDimCstOrParameter", kind));
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GenDimCstOrParameter"));
        if (key) access->SetSpecObject(key, target.get());

        KyrIDrwDimDimension_var object(dimension.feature.get());
        KyrBaseUnknown* found = nullptr;
        const HRESULT status = object->GetConstraintOrParameter(found);
        KyrBaseUnknown_var answer = KyrAdopt(found);
        FUZZ_REQUIRE(SUCCEEDED(status) || !answer);
        // A connection read through the knowledge engine stays as it is; every other road replaces it by its shape.
        FUZZ_REQUIRE(!answer || answer->IsEqual(shape.get()) || answer->IsEqual(target.get()));
        FUZZ_REQUIRE(!answer || !answer->IsEqual(shape.get()) || connection);
        FUZZ_REQUIRE(!answer || !answer->IsEqual(target.get()) || !connection || kind == KyrSpecKindParameter);

        // Through the link alone: followed exactly when the target's document may be reached.
        if (kind == KyrSpecKindLink && attribute && !(withInfo && stored)) {
            // The names the session holds (a text is cut at its first NUL). A persistent name designates the
            // session's first document of that name, which may be another one than the target's (the drawing's,
            // loaded and of no data-management storage).
            const std::string& name = document->Name();
            const bool named = inDocument && !name.empty() && name.find('#') == std::string::npos;
            KyrSpecDocument* designated = named ? KyrDocumentServices::Find(name) : nullptr;
            const bool own = designated == document.get();
            const std::string type = designated ? designated->GetLateType() : std::string();
            const bool productLike = type.empty() || type == "KyrProduct";
            const bool dataManagement = own && environmentChoice % 4 >= 2;
            const bool designatedLoaded = designated && KyrDocumentServices::IsLoaded(designated);
            const bool vouched = withInfo && generating;
            const bool reachable =
                vouched || (designated && (designatedLoaded || !productLike || !dataManagement));
            FUZZ_REQUIRE(static_cast<bool>(answer) == reachable);
        }
    }
    return 0;
}
