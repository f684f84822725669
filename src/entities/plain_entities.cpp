#include <zyndb/plain_entities.h>

#include "src/core/creation.h"

// The trailing arguments say what `bindOrCreate` makes.
#define ZYN_DEFINE_PLAIN_ENTITY(Class, Parent, classId, ...) \
  ZYN_DEFINE_CLASS(Class, Parent, classId)                   \
  Class::Class(IKwZynObject* implementation) { bindOrCreate(implementation, __VA_ARGS__); }

ZYN_DEFINE_PLAIN_ENTITY(ZynDb3DPolyline, ZynDbCurve, "D5CEE002-6408-4D9B-BE79-6C4CF4EFE4D6"_guid,
                        ClassIndex::kPolyline3d)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbHelix, ZynDbCurve, "F81D86C6-79F8-4879-B093-9F21AB3D3C12"_guid, ClassIndex::kHelix)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbMline, ZynDbCurve, "50292D25-4622-45D6-A121-90BDAE65AD7A"_guid, ClassIndex::kMultiline)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbCurveSolid, ZynDbEntity, "D7676D4E-B9E0-46C3-894D-E9EF7FB66FB2"_guid,
                        ClassIndex::kCurveSolid)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbSolid, ZynDbEntity, "D7676D4E-B9E0-46C3-894D-E9EF7FB66FB2"_guid, ClassIndex::kSolid)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbTrace, ZynDbEntity, "C7985F53-C6C1-40B6-A7D3-3FA537DB55D5"_guid, ClassIndex::kTrace)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbShape, ZynDbEntity, "470C28BD-1F29-4B73-BB95-5F888F7A2256"_guid, ClassIndex::kShape)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbImageRef, ZynDbEntity, "B4500E0A-C715-424E-BC25-08A152DBB98B"_guid, ClassIndex::kImageRef)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbOleObject, ZynDbEntity, "2C88349A-C486-4EA7-AC2B-063D16B763CC"_guid,
                        ClassIndex::kOleObject)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbViewPort, ZynDbEntity, "257D27F1-F719-424A-BCD0-4F1BD6540B14"_guid, ClassIndex::kViewPort)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbView2D, ZynDbEntity, "BDF700DA-E09C-4ADE-A1E4-0EADF201FF16"_guid, ClassIndex::kView2d)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbView3D, ZynDbEntity, "107EDD1A-6559-4E9B-B7CB-EB5B5A065517"_guid, ViewIndex::kView3d)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbDetailViewBorder3D, ZynDbEntity, "37297F38-3266-4BFE-AD9B-2AB40369A322"_guid,
                        ClassIndex::kDetailViewBorder)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbEntityEmbed, ZynDbEntity, "F099C9D0-5E3E-4BF7-B0D3-80A64DD5BE07"_guid,
                        ClassIndex::kEntityEmbed)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbDimMLeader, ZynDbEntity, "B4E9F8BB-78B7-4B64-B2D3-D26F0C373CEB"_guid,
                        ClassIndex::kMultileader)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbBomHead, ZynDbEntity, "72F972F6-CD18-4D91-B00E-933D81947807"_guid,
                        MechanicalIndex::kBomHead)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbBomItem, ZynDbEntity, "1A6EFF84-514F-483D-8FF5-DF5B204E2BA8"_guid,
                        MechanicalIndex::kBomItem)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbPartNo, ZynDbEntity, "DB778346-3D2B-4EB3-852D-80637E5CA149"_guid, MechanicalIndex::kPartNo)
ZYN_DEFINE_PLAIN_ENTITY(ZynDbProxyEntity, ZynDbEntity, "286FF874-27E2-4E59-A3A3-BCC8E4E6F3EC"_guid,
                        ClassIndex::kProxyEntity, Attach::kNo)

ZYN_DEFINE_CLASS(ZynDbWipeout, ZynDbImageRef, "A843A444-3017-45CA-83E8-E581368B51A1"_guid)

ZynDbWipeout::ZynDbWipeout(IKwZynObject* implementation) : ZynDbImageRef(Unbound{}) {
  bindOrCreate(implementation, ClassIndex::kWipeout);
}
