// A mission card's form in the save stream. Table rows are stored by key, stars and stations by name.
#include "engine/storage/ByteArray.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Catalogue.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsType.h"
#include "rules/ships/ShipType.h"

namespace {

/// Nobody could carry more: such a card is turned into a modest one.
constexpr int kMaxGoodsCount = 10'000;
// A count of 10,001 is replaced by 20, while exactly 10,000 is still accepted.
constexpr int kReplacementGoodsCount = 20;
/// For cards written before the hull was stored.
constexpr double kOldCardHull = 0.2;

// The automaton is matched by its own key before the table is searched, so finding it does not
// depend on `enum_` holding it. For other keys, ION is the fallback handed to `FindRow`.
const ShipType* TargetModel(const std::string& key) {
    return key == ShipType::AUTOMATON->_typeName ? ShipType::AUTOMATON : FindRow(ShipType::enum_, key, ShipType::ION);
}

}  // namespace

// The stream holds bare values without field names, so the order and width of these writes are the
// format itself, and `readExternal` must mirror them exactly. The rows, the star and the station
// are dereferenced here, so they must be set before a card is written.
void MissionCard::writeExternal(engine::ByteArray& out) const {
    out.writeUTF(Type->_typeName);
    out.writeInt(Reward);
    out.writeDouble(Reputation);
    out.writeUTF(TargetSystem->Name);
    out.writeDouble(Distance);
    out.writeUTF(TargetStation->Name);
    out.writeUTF(TargetShipName);
    out.writeUTF(TargetShipType->_typeName);
    out.writeUTF(TargetGoods->_typeName);
    out.writeInt(TargetGoodsCount);
    out.writeUTF(Level->_typeName);
    out.writeUTF(HomeStation);
    out.writeBoolean(Complete);
    out.writeInt(TimeStart);
    out.writeInt(reserv);
    out.writeBoolean(Story);
    out.writeDouble(TargetShipHull);
}

void MissionCard::readExternal(engine::ByteArray& in) {
    Type = FindRow(MissionType::AllTypes, in.readUTF(), Type);
    Reward = in.readInt();
    Reputation = in.readDouble();
    // The name is read inside the condition, so the stream moves on even when the star is unknown.
    // The card then keeps the star it already had.
    if (const RealStar* star = DBs::GetSystem(in.readUTF())) TargetSystem = star;
    Distance = in.readDouble();
    if (const StationDBItem* station = DBs::GetStation(in.readUTF())) TargetStation = station;
    TargetShipName = in.readUTF();
    TargetShipType = TargetModel(in.readUTF());
    TargetGoods = FindRow(GoodsType::enum_, in.readUTF(), TargetGoods);
    TargetGoodsCount = in.readInt();
    if (TargetGoodsCount > kMaxGoodsCount) {
        TargetGoodsCount = kReplacementGoodsCount;
        TargetGoods = GoodsType::LithiumHydroxide;
    }
    Level = FindRow(ReputationLevel::AllTypes, in.readUTF(), Level);
    HomeStation = in.readUTF();
    Complete = in.readBoolean();
    TimeStart = in.readInt();
    reserv = in.readInt();
    Story = in.readBoolean();
    // An older card ends after `Story`, and the size test can tell it apart only because the hull
    // is the last field.
    TargetShipHull = in.bytesAvailable() >= sizeof(double) ? in.readDouble() : kOldCardHull;
}
