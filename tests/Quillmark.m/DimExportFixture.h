// A drafting dimension copied for a drawing's 2D-layout export: the source is a distance the library builds (its
// legacy element drawn by the build), the copy is the host's copy of it with a constraint of its own over two
// connectors. The copy's rebuild is scripted: it gives the source's look only for the choices the case names
// (angle sector, connector kinds, automatic placement and value side) and counts itself.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "../KyrDrwDimension.m/DistanceDimension.h"
#include "CCPTestDoubles.h"
#include "KyrAnnAssociativity.h"
#include "KyrDibTolerances.h"
#include "KyrDictionary.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimPropertiesStandIn.h"
#include "KyrIDimCst.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIIsolate.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrITlvPDFExportData.h"
#include "KyrRegistration.h"
#include "KyrSpecCopyEngine.h"
#include "KyrSpecContainer.h"
#include "KyrvaModel.h"
#include "TestExportDoubles.h"
#include "contracts/TestDimensionFixture.h"


class DimExportFixture : public TestDimensionFixture {
protected:
    void SetUp() override {
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIDrwDimDimensionMdl,
            [] { return static_cast<KyrBaseUnknown*>(new dimexport::ScriptedModel); },
            &KyrCastTo<KyrIDrwDimDimensionMdl, dimexport::ScriptedModel>, true);
        ccp::Attach<KyrIDimCst, dimexport::Constraint>("TestExportConstraint");
        ccp::Attach<KyrIIsolate, dimexport::Isolation>("DrwDimension", true);
        KyrDrwDimPropertiesStandIn::Attach();
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        KyrvaModel::SetCurrent(drawing.LegacyModel());
        MakeDistanceDimension(drawing, dimension, model.get(), asDimension.get());
        ASSERT_EQ(0, model->Build(10));
        source = dimension.feature;
        sourceDim = asDimension;
        ASSERT_TRUE(SourceLegacy());
        O = dimexport::LineOf(sourceDim.get());
        P = dimexport::ExtensionOf(sourceDim.get());
        vo = sourceDim->GetValue()->GetValue();
        ClearChecks();
    }
    void TearDown() override {
        dimexport::Constraint::Elements().clear();
        copy = nullptr;
        copyDim = nullptr;
        source = nullptr;
        sourceDim = nullptr;
        connectors.clear();
        TestDimensionFixture::TearDown();
    }

    KyrILgcDimension_var LegacyOf(KyrBaseUnknown* object) const {
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(object), linked);
        return KyrILgcDimension_var(linked.get());
    }
    KyrILgcDimension_var SourceLegacy() const { return LegacyOf(source.get()); }

    // The host's copy of the source, in the drawing's container, and the association the export is given.
    void Copy() {
        KyrListValKyrBaseUnknown_var objects;
        objects.Append(KyrBaseUnknown_var(source.get()));
        KyrListValKyrBaseUnknown_var* pasted =
            KyrSpecCopyEngine::Paste(objects, KyrSpecContainer::FromComponent(drawing.container));
        ASSERT_TRUE(pasted && pasted->Size() == 1);
        copy = KyrISpecObject_var((*pasted)[1].get());
        delete pasted;
        ASSERT_TRUE(copy);
        associations.Associate(source.get(), copy.get());
        copyDim = KyrIDrwDimDimension_var(copy.get());
        ASSERT_TRUE(copyDim);
    }
    // Gives the copy a constraint over connectors of the kinds given (a kind 4 element is no connector).
    void ConstrainCopy(std::vector<int> kinds) {
        constraint = drawing.MakeFeature("TestExportConstraint", "constraint", false);
        std::vector<KyrBaseUnknown_var> elements;
        for (int kind : kinds) {
            if (kind == 4) {
                elements.push_back(ViewPoint(KyrMathPoint2D(0, 0)));
                continue;
            }
            auto* connector = new KyrDrwConnector(1);
            KyrAnnAssociativity record;
            record.SetInt(2, kind);
            connector->SetAssociativity(record);
            elements.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector))));
        }
        connectors = elements;
        dimexport::Constraint::Elements()[constraint->GetImpl()] = elements;
        SetDimensionHolder(copy.get(), constraint.get());
    }
    // What the copy's rebuild gives: the source's look only for the choices named (-1: any choice), else the
    // look moved by 2 along y and a value 1 off; the frame of the source only for the automatic placement and
    // value side named (-1: any; -2: none), else the value moved by 5 along the line. An isolated copy keeps its
    // look when isolationKeeps.
    struct Script {
        int sector = -1;
        int kind1 = -1, kind2 = -1;
        bool isolationKeeps = true;
        bool impossible = false;
        int autoMode = -1, valueSide = -1;
        bool swapped = false;  // the right build draws the dimension line with its first two points swapped
    };
    struct Built {
        int sector;
        int kind1, kind2;
    };
    void ScriptCopy(const Script& script) {
        const LgcDimValueInfo info = SourceLegacy()->GetValueInfo();
        CopyModel().script = [this, script, info] {
            int sector = -1;
            copyDim->GetAngleSector(sector);
            const int k1 = connectors.size() > 0 ? dimexport::KindOf(connectors[0].get()) : 4;
            const int k2 = connectors.size() > 1 ? dimexport::KindOf(connectors[1].get()) : 4;
            built.push_back({sector, k1, k2});
            const bool isolated = !Isolations().empty();
            if (!(isolated && script.isolationKeeps)) {
                const bool right = (script.sector < 0 || sector == script.sector) &&
                                   (script.kind1 < 0 || k1 == script.kind1) && (script.kind2 < 0 || k2 == script.kind2);
                const KyrMathVector2D shift(0.0, right ? 0.0 : 2.0);
                dimexport::Three line = O;
                if (right && script.swapped) std::swap(line.p[0], line.p[1]);
                dimexport::SetLine(copyDim.get(), line, shift);
                dimexport::SetExtension(copyDim.get(), P, shift);
                copyDim->GetValue()->SetValue(right ? vo : vo + 1.0);
            }
            if (script.impossible) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(copy.get(), 0, 1);
            int autoMode = 0, valueSide = 0;
            copyDim->GetAutoMode(autoMode);
            copyDim->GetValueSide(valueSide);
            const bool frame = script.autoMode == -1 || (autoMode == script.autoMode && valueSide == script.valueSide);
            // The build draws the copy's element anew: the source's, its value moved when the frame is not right.
            KyrDrwAnnComponentServices::DuplicateLgcObject(KyrIDrwAnnotationComponent_var(source.get()),
                                                           KyrIDrwAnnotationComponent_var(copy.get()), 0, 1, 0);
            KyrILgcDimension_var legacy = LegacyOf(copy.get());
            if (!legacy) return;
            if (!frame) legacy->SetValueOffsets(1, info.AlongOffset + 5.0, info.AcrossOffset);
            lastBuilt = legacy->GetJele();
        };
    }
    std::vector<int>& Isolations() const {
        return ccp::Double<KyrIIsolate, dimexport::Isolation>(copy.get())->modes;
    }
    // Whether the copy took the source's legacy element after its last build.
    int GivenUp() const { return LegacyOf(copy.get())->GetJele() != lastBuilt ? 1 : 0; }
    std::vector<Built> built;
    int lastBuilt = 0;
    dimexport::ScriptedModel& CopyModel() const {
        return *dynamic_cast<dimexport::ScriptedModel*>(KyrIDrwDimDimensionMdl_var(copy.get()).get());
    }
    HRESULT Export(bool withContext = true) {
        KyrITlvPDFExportData_var data(copy.get());
        EXPECT_TRUE(data);
        if (!data) return E_NOINTERFACE;
        KyrITlvExportContext_var handle;
        if (withContext) handle = KyrITlvExportContext_var(static_cast<KyrITlvExportContext*>(context.get()));
        return data->ExportData(&associations, handle);
    }

    const double t = KyrDibTolerances::GetTolerance(1);
    KyrISpecObject_var source, copy, constraint;
    KyrIDrwDimDimension_var sourceDim, copyDim;
    dimexport::Three O, P;
    double vo = 0.0;
    KyrBaseUnknown_Associations associations;
    KyrSmartPtr<KyrTlvExportContext> context = KyrAdopt(new KyrTlvExportContext);
    std::vector<KyrBaseUnknown_var> connectors;
};
