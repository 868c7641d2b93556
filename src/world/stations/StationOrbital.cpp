/*
 * Builds a station's picture by adding its model's texture to one mesh batch, once per part,
 * turned evenly around the centre.
 */
#include "world/stations/StationOrbital.h"

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/MeshBatch.h"
#include "rules/common/Game.h"

StationOrbital::StationOrbital(const StationType* model) : type(model) {
    const auto part = makeRef<engine::Image>(Game::VECTOR_SPRITES_STATIONS->texture(type->_typeName));
    part->alignPivot();
    // Parts turn about the model's pivot instead of their own centre. Three of them stand at 0,
    // 120 and 240 degrees.
    if (type->_parts > 1) part->pivotY = type->_partsPivot;

    const auto meshBatch = add<engine::MeshBatch>();
    for (int i = 0; i < type->_parts; ++i) {
        part->setRotation(kTwoPi * i / type->_parts);
        meshBatch->addImage(*part);
    }
}
