// A dimension in a drawing whose line is reached as the host reaches it (through its lines early object),
// subscribed, and the elements a begin point may be tied to: 2D lines ("2DLine") publishing model events and
// connector features ("DrwConnector"), both in the drawing's view. The journal of the view's plane
// (DimSubscriptionViewPlane) shows when the dimension's subscription was suspended.
#pragma once
#include "KyrDictionary.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwForshortenServices.h"
#include "DimSubscriptionJournal.h"
#include "EarlyBlockAccess.h"
#include "KyrDrwConnector.h"
#include "KyrI2DLine.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIProperty.h"
#include "KyrRegistration.h"
#include "KyrSpecObject.h"
#include "TestElements.h"
#include "KyrIDrwSubscriber.h"
#include "contracts/TestModelEvents.h"
#include "contracts/TestDimensionFixture.h"

// What a begin point may be tied to: 2D lines ("2DLine") and connector features ("DrwConnector", and
// "TestConnectorFeature", a connector no observable follows).
inline void AttachBeginPointReferenceElements() {
    KyrDictionary::AttachFake(
        "2DLine", IID_KyrI2DLine,
        [] { return static_cast<KyrBaseUnknown*>(new TestMarkedElement<KyrI2DLine>(IID_KyrI2DLine)); },
        &KyrCastTo<KyrI2DLine, TestMarkedElement<KyrI2DLine>>);
    KyrDictionary::AttachFake(
        "TestConnectorFeature", IID_KyrIDrwConnector,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))); },
        &KyrCastTo<KyrIDrwConnector, KyrDrwConnector>);
    KyrDictionary::AttachFake(
        "DrwConnector", IID_KyrIDrwConnector,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))); },
        &KyrCastTo<KyrIDrwConnector, KyrDrwConnector>);
}

class ForeshortenTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        TestDimensionFixture::SetUp();
        AttachBeginPointReferenceElements();
        TestModelEvents::Attach("2DLine");
        DimSubscriptionViewPlane::Attach();
        line = KyrIAnnDimensionLineForeshortened_var(dimension.linesEarly.get());
        ASSERT_TRUE(line);
        ASSERT_EQ(S_OK, KyrIDrwSubscriber_var(dimension.feature.get())->Subscribe());
        DimSubscriptionViewPlane::Journal().clear();
        ClearChecks();
    }
    void TearDown() override {
        line = nullptr;
        TestDimensionFixture::TearDown();
    }

    KyrISpecObject_var NewLine() { return drawing.MakeFeature("2DLine"); }
    KyrISpecObject_var NewConnector() { return drawing.MakeFeature("DrwConnector"); }
    static bool IsRemoved(const KyrISpecObject_var& feature) {
        return dynamic_cast<KyrSpecObject*>(feature.get())->IsRemoved();
    }

    KyrIDrwDimDimensionLineForshortened_var OlderLine() const {
        return KyrIDrwDimDimensionLineForshortened_var(dimension.linesEarly.get());
    }
    KyrIDrwDimDimensionLineLinear_var LinearLine() const {
        return KyrIDrwDimDimensionLineLinear_var(dimension.linesEarly.get());
    }
    KyrIProperty_var LineProperties() const { return KyrIProperty_var(dimension.linesEarly.get()); }
    KyrIProperty_var DimensionProperties() const { return KyrIProperty_var(dimension.feature.get()); }
    // Stores the begin-point reference as the dimension line does, the dimension's subscription suspended around
    // the store so that it observes the new reference; the journal is cleared after.
    HRESULT StoreWhileSuspended(KyrBaseUnknown* reference) {
        KyrIDrwSubscriber_var subscriber(dimension.feature.get());
        subscriber->Unsubscribe();
        const HRESULT stored = KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature, reference);
        subscriber->Subscribe();
        Subscriptions().clear();
        return stored;
    }
    // The attaches and detaches of the view's plane observer since the dimension subscribed.
    std::vector<std::string>& Subscriptions() const { return DimSubscriptionViewPlane::Journal(); }

    // Writes an attribute of a block of the lines early object as the host stores it.
    void WriteOctet(const char* block, const KyrDimEarlyAttrDescriptor& attribute, int value) const {
        LinesBlock(dimension, block)->SetOctet(value, attribute.SlotIndex);
    }
    void WriteInt(const char* block, const KyrDimEarlyAttrDescriptor& attribute, int value) const {
        LinesBlock(dimension, block)->SetInt(value, attribute.SlotIndex);
    }
    int ReadOctet(const char* block, const KyrDimEarlyAttrDescriptor& attribute) const {
        return LinesBlock(dimension, block)->GetOctet(attribute.SlotIndex);
    }
    double ReadDouble(const char* block, const KyrDimEarlyAttrDescriptor& attribute) const {
        return LinesBlock(dimension, block)->GetDouble(attribute.SlotIndex);
    }
    // The reference position properties of the line, as doubles; false when either is missing.
    bool ReferencePosition(double& x, double& y) const {
        CORBAAny ax, ay;
        KyrIProperty_var properties = LineProperties();
        return SUCCEEDED(properties->GetProperty("FSBeginingPointX", ax)) && (ax >>= x) &&
               SUCCEEDED(properties->GetProperty("FSBeginingPointY", ay)) && (ay >>= y);
    }

    KyrIAnnDimensionLineForeshortened_var line;
};
