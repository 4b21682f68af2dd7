// Graphic properties of simple texts, geometric tolerances and text breaks: the one-time upgrade of the line
// type and width of old components.
#include "CCPTestDoubles.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIVisProperties.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

// Sets graphic properties on annotation features stamped with chosen versions and reads back what
// was stored and which version the feature then has. Component makes the feature and keeps it in
// the fixture, where Version looks it up, so it must run before Version. A line type request on an
// old component stores fixed values and raises the version, and the raised version makes later
// requests store what they ask for.
class TextVisProperties : public VelmoraTest {
protected:
    // A component of that type stamped with the version (none when 0).
    KyrIVisProperties_var Component(const char* type, int version, bool component = true) {
        if (component) ccp::Attach<KyrIDrwAnnotationComponent, ccp::AnnotationComponent>(type);
        feature = drawing.MakeFeature(type, "Annotation");
        if (version) {
            // Stamping writes the current version, so the old version is made current just for the
            // stamp and 64240 is put back afterwards. The feature is then older than the session,
            // which is the state the upgrade looks for.
            KyrAnnConfiguration::SetCurrentAnnVersion(version);
            KyrDrwAnnComponentServices::SetCurrentVersionNumber(feature);
            KyrAnnConfiguration::SetCurrentAnnVersion(64240);
        }
        return KyrIVisProperties_var(feature.get());
    }
    static KyrVisPropertiesPrivateValues Values(int lineType, int width) {
        KyrVisPropertiesPrivateValues values;
        values.SetLineType(lineType, 0);
        values.SetWidth(width, 0);
        return values;
    }
    static std::pair<int, int> Stored(KyrIVisProperties* properties, int type) {
        KyrVisPropertiesPrivateValues values;
        // A type that cannot be read gives -1 for both values, which no request in these tests
        // stores, so "never written" stays distinct from any stored pair.
        if (FAILED(properties->GetPropertiesAtt(values, type))) return {-1, -1};
        return {values.GetLineType(), values.GetWidth()};
    }
    int Version() {
        int version = 0;
        KyrDrwAnnComponentServices::GetVersionNumber(feature, version);
        return version;
    }
    TestDrawing drawing;
    KyrISpecObject_var feature;
};

TEST_F(TextVisProperties, AnOldComponentsLineTypeRequestUpgradesLineTypeAndWidthOnce) {
    for (const char* type : {"DrwSimpleText", "DrwGDT", "DrwTextBroken"}) {
        // Any of the three requests upgrades both type 3 and type 4.
        for (int request : {3, 4, 12}) {
            SCOPED_TRACE(std::string(type) + " " + std::to_string(request));
            KyrIVisProperties_var properties = Component(type, 51000);
            ASSERT_TRUE(properties);
            KyrVisPropertiesPrivateValues asked = Values(5, 7);
            EXPECT_EQ(S_OK, properties->SetPropertiesAtt(asked, request, 0, 0, 0));
            // The asked values 5 and 7 are not kept: the upgrade writes 1 and 1 in their place.
            EXPECT_EQ((std::pair<int, int>{1, 1}), Stored(properties, 3));
            EXPECT_EQ((std::pair<int, int>{1, 1}), Stored(properties, 4));
            EXPECT_EQ(51304, Version());
            // A second request is stored as it is.
            KyrVisPropertiesPrivateValues again = Values(6, 2);
            properties->SetPropertiesAtt(again, 3, 0, 0, 0);
            EXPECT_EQ((std::pair<int, int>{6, 2}), Stored(properties, 3));
            // Only type 3 follows the second request; type 4 still holds what the upgrade wrote.
            EXPECT_EQ((std::pair<int, int>{1, 1}), Stored(properties, 4));
        }
    }
}

TEST_F(TextVisProperties, OtherRequestsNewerComponentsAndNonComponentsAreLeftAlone) {
    struct Case {
        int version;
        bool component;
        int request;
    };
    // Each case misses one condition: request 1 is no line type request, 51300 and 51304 are not
    // old enough, and the last feature is no component.
    for (const Case& c : {Case{51000, true, 1}, Case{51300, true, 3}, Case{51304, true, 4}, Case{51000, false, 3}}) {
        SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.component) + " " + std::to_string(c.request));
        // Removes the component interface attached by an earlier pass, which the last case must
        // not have.
        KyrDictionary::ClearFakes();
        // Legacy simple texts answer the component interface themselves; text breaks do not.
        KyrIVisProperties_var properties =
            Component(c.component ? "DrwSimpleText" : "DrwTextBroken", c.version, c.component);
        KyrVisPropertiesPrivateValues asked = Values(5, 7);
        properties->SetPropertiesAtt(asked, c.request, 0, 0, 0);
        EXPECT_EQ((std::pair<int, int>{5, 7}), Stored(properties, c.request));
        // An upgrade would have written type 4 as well, so an unreadable type 4 proves that none
        // took place, except where type 4 was itself requested.
        EXPECT_EQ((c.request == 4 ? std::pair<int, int>{5, 7} : std::pair<int, int>{-1, -1}), Stored(properties, 4));
        EXPECT_EQ(c.version, Version());
    }
}
