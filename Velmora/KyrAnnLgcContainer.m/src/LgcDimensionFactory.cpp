#include "LgcDimensionFactory.h"

#include "KyrAnnDescription.h"
#include "KyrDibTolerances.h"
#include "KyrILgcDimension.h"
#include "KyrInternalCheck.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcSession.h"
#include "KyrvaModel.h"

KyrCheckSource("Velmora\\KyrAnnLgcContainer.m\\src\\LgcDimensionFactory");

namespace {
// Makes the context's element the current creation context; answers its element number, 0 when it cannot.
int PrepareContext(KyrBaseUnknown* context) {
    if (!KyrCheckPointer(context, "")) return 0;
    KyrvaEntity* entity = GetKyrvaEntity(context);
    if (!KyrCheckPointer(entity, "")) return 0;
    double scale = KyrDibTolerances(context).GetScale();
    if (scale != 1.0) {
        if (KyrvaModel* model = entity->IsOfModel()) {
            double doubles[23] = {0.1, 0.001, 100000.0, 1e-06,  1e-06, 0.03, 20.0, 0.01, 0.1, 0.004, 0.001, 1e-12,
                                  1.0, scale, 1000.0,   1188.0, 840.0, 0.0,  0.0,  0.0,  0.0, 0.0,   0.0};
            int integers[12] = {5, 5, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            model->ForceToler(doubles, integers);
        }
    }
    int number = entity->GetJele();
    if (!KyrCheckBool(number > 0, "")) return 0;
    int flag = 0;
    rececc(&number, &flag);
    if (!KyrCheckBool(flag >= 1, "")) return 0;
    // Element numbers are those of the current legacy model: a context of another model (another drawing's)
    // cannot be made the creation context.
    if (!KyrCheckBool(entity->IsOfModel() == KyrvaModel::GetCurrent(), "")) return 0;
    SetCurrentAnndVisuContext(2);
    int mode = 2, one = 1;
    tcbcx01(&mode, &one, &number);
    return number;
}
}  // namespace

KyrBaseUnknown_var LgcDimensionFactory::CreateLgcDimension(KyrBaseUnknown* context,
                                                           const KyrAnnDescription& description) {
    // Without a prepared context the element would land in whatever legacy context is current, possibly
    // another drawing's: nothing is created then.
    if (PrepareContext(context) <= 0) return nullptr;
    KyrLgcDimBlocks blocks = description.GetLgcBlocks();
    const double* curve1 = nullptr;
    const double* curve2 = nullptr;
    int curveFlag = 0;
    int curveCount = 0;
    if (description.GetMode() == 3) {
        description.GetInfoLgcCurve(curve1, curve2, curveFlag);
        curveCount = description.GetInfoLgcCurveCount();
        KyrLgcWord(blocks.head.words, 6) = curveFlag != 0 ? 3 : 1;
    }
    int err = 0;
    tcbect(&err);
    int further = description.lgcFurther;
    int made = 0;
    tczcot(&blocks.head, &blocks.sel, &blocks.val, &blocks.geo, &blocks.visu, &curveFlag, curve1, curve2, &further,
           &made, &curveCount);
    return KyrAdopt(KyrvaBindInterface(made, KyrILgcDimension::MetaObject()->GetClassName(), 1));
}
