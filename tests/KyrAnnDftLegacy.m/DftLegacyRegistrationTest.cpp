// The legacy drafting module's registrations: the four feature adapters as forwarding adapters of their
// interfaces, and the projected geometry of draw items on every draw-item late type, each class an extension of
// class type 2.
#include <algorithm>
#include <string>
#include <vector>

#include "KyrRegistration.h"
#include "VelmoraTest.h"

// Finds one module's registration table through the C entry point and compares it, entry by entry,
// with a table of expected names. Entries are matched by index, so the order in which the module
// registers its adapters is checked along with their content. Each entry's meta function is then
// called, and the class description it returns has to agree with the entry on the late type. The
// last entry is checked further, for the whole list of late types its class extends.
extern "C" const KyrRegModule* KyrGetRegistrationModules(size_t* moduleCount);

namespace {
// Compares the names as strings, not as pointers, and returns a pointer into the table that the
// entry point hands out. The result is nullptr when no module has the name, so the caller asserts
// on it before use.
const KyrRegModule* DftLegacyModule() {
    size_t count = 0;
    const KyrRegModule* modules = KyrGetRegistrationModules(&count);
    for (size_t m = 0; m < count; ++m)
        if (std::string(modules[m].name) == "KyrAnnDftLegacy.m") return &modules[m];
    return nullptr;
}
}  // namespace

class DftLegacyRegistration : public VelmoraTest {};

TEST_F(DftLegacyRegistration, TheModuleRegistersTheAdaptersAndTheProjectedGeometry) {
    const KyrRegModule* module = DftLegacyModule();
    ASSERT_NE(nullptr, module);
    struct Expected {
        const char* lateType;
        const char* interfaceName;
        const char* className;
        const char* creation;
    };
    const Expected expected[] = {
        {"DftBalloon", "KyrIDrwBalloon", "KyrEDrwDftBalloon", "CreateTIEKyrIDrwBalloonKyrEDrwDftBalloon"},
        {"DftCoordDimension", "KyrIDrwCoordDimension", "KyrEDrwDftCoordDimension",
         "CreateTIEKyrIDrwCoordDimensionKyrEDrwDftCoordDimension"},
        {"DftDatumFeature", "KyrIDrwDatumFeature", "KyrEDrwDftDatumFeature",
         "CreateTIEKyrIDrwDatumFeatureKyrEDrwDftDatumFeature"},
        {"DftDatumTarget", "KyrIDrwDatumTarget", "KyrEDrwDftDatumTarget",
         "CreateTIEKyrIDrwDatumTargetKyrEDrwDftDatumTarget"},
        {"KyrDrwItemCurve", "KyrIAnnProjectedGeom", "KyrEDrwItemAnnProjectedGeom",
         "CreateBOAKyrIAnnProjectedGeomKyrEDrwItemAnnProjectedGeom"},
    };
    // Fatal on purpose: the loop below indexes the expected table by the module's count, and entry
    // 4 is read after it, so a different count would run past one of the two tables.
    ASSERT_EQ(sizeof expected / sizeof expected[0], module->count);
    for (size_t i = 0; i < module->count; ++i) {
        const KyrRegEntry& entry = module->entries[i];
        SCOPED_TRACE(expected[i].className);
        EXPECT_EQ(KyrRegImplementation, entry.kind);
        EXPECT_STREQ(expected[i].lateType, entry.lateType);
        EXPECT_STREQ(expected[i].interfaceName, entry.interfaceName);
        EXPECT_STREQ(expected[i].className, entry.className);
        EXPECT_STREQ(expected[i].creation, entry.creationName);
        KyrMetaClass* meta = entry.meta();
        // The two checks after this one dereference the pointer, so a null result has to end the
        // test here.
        ASSERT_NE(nullptr, meta);
        EXPECT_EQ(DataExtension, meta->GetClassType());
        EXPECT_STREQ(expected[i].lateType, meta->GetLateType());
    }
    // The draw items' class extends every draw-item late type (each answers it: ProjectedGeom).
    KyrMetaClass* items = module->entries[4].meta();
    for (const char* type : {"KyrDrwItemCurve", "KyrDrwItemEllipse", "KyrDrwItemCircle", "KyrDrwItemLine",
                             "KyrDrwItemPoint", "KyrEarlyGenItem", "KyrEarlyGenPoint", "DrwGenHybridItem"}) {
        SCOPED_TRACE(type);
        // Bound once, so that the begin and end iterators used in the search come from the same
        // list.
        const auto& extended = items->GetExtendedTypes();
        EXPECT_NE(extended.end(), std::find(extended.begin(), extended.end(), std::string(type)));
    }
}
