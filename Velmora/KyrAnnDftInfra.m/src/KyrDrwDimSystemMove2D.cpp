/*
 * Passes each step of a 2D move of a dimension system on to its dimensions. Both the plain and the
 * equivalent move run as before, move, after, and each step asks the system for its dimensions
 * again, so no list is kept between calls. The two kinds share their before and after steps and
 * differ only in how MoveMembers moves a dimension.
 */
#include "KyrDrwDimSystemMove2D.h"

#include "KyrIDrwDimSystem.h"

// An extension of the dimension systems with no base class of its own.
KyrMetaClass* KyrDrwDimSystemMove2D::MetaObject() {
    // The function-local static creates the meta class on the first call and gives the same one
    // afterwards.
    static KyrMetaClass* meta = KyrMetaClass::Create("KyrDrwDimSystemMove2D", CacheExtension, "DrwDimSystem",
                                                     KYR_FRAMEWORK, nullptr, sizeof(KyrDrwDimSystemMove2D));
    return meta;
}
KyrMetaClass* KyrDrwDimSystemMove2D::GetMetaObject() const {
    return MetaObject();
}

HRESULT KyrDrwDimSystemMove2D::ForwardToMembers(bool before) {
    KyrIDrwDimSystem_var system(GetImpl());
    if (!system) return E_FAIL;
    KyrListValKyrBaseUnknown_var members;
    // A listing that fails counts as nothing to forward and gives S_OK; only a missing system is
    // an error. The statuses of the members are not passed on either.
    if (FAILED(system->GetDimensions(members))) return S_OK;
    for (int i = 1; i <= members.Size(); ++i) {
        KyrIMove2D_var move(members[i].get());
        if (!move) continue;
        if (before)
            move->BeforeMove();
        else
            move->AfterMove();
    }
    return S_OK;
}

void KyrDrwDimSystemMove2D::MoveMembers(const KyrMathTransformation2D& t, bool explode) {
    KyrIDrwDimSystem_var system(GetImpl());
    if (!system) return;
    KyrListValKyrBaseUnknown_var members;
    if (FAILED(system->GetDimensions(members))) return;
    for (int i = 1; i <= members.Size(); ++i) {
        KyrBaseUnknown* member = members[i].get();
        if (!member) continue;
        // For a plain move the handle is built from null and stays empty, so the member goes
        // straight to Move. In an equivalent move a member with this interface gets EquivMove
        // alone, as a second Move would apply t twice; the others fall back to Move.
        KyrIDftEquivMatrixForExplode_var equivalent(explode ? member : nullptr);
        if (equivalent) {
            equivalent->EquivMove(t);
            continue;
        }
        KyrIMove2D_var move(member);
        if (move) move->Move(t);
    }
}

HRESULT KyrDrwDimSystemMove2D::BeforeMove() {
    return ForwardToMembers(true);
}
void KyrDrwDimSystemMove2D::Move(const KyrMathTransformation2D& t) {
    MoveMembers(t, false);
}
HRESULT KyrDrwDimSystemMove2D::AfterMove() {
    return ForwardToMembers(false);
}
KyrListValKyrBaseUnknown_var KyrDrwDimSystemMove2D::GetMovable() {
    return KyrListValKyrBaseUnknown_var();
}
HRESULT KyrDrwDimSystemMove2D::BeforeEquivMove() {
    return ForwardToMembers(true);
}
HRESULT KyrDrwDimSystemMove2D::EquivMove(const KyrMathTransformation2D& t) {
    MoveMembers(t, true);
    return S_OK;
}
HRESULT KyrDrwDimSystemMove2D::AfterEquivMove() {
    return ForwardToMembers(false);
}
