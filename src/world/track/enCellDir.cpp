#include "world/track/enCellDir.h"

float YawOf(enCellDir direction) {
    switch (direction) {
        case enCellDir::East: return 90;
        case enCellDir::South: return 180;
        case enCellDir::West: return 270;
        default: return 0;
    }
}

Vec3 TurnTowards(enCellDir direction, Vec3 vector) {
    switch (direction) {
        case enCellDir::East: return {vector.z, vector.y, -vector.x};
        case enCellDir::South: return {-vector.x, vector.y, -vector.z};
        case enCellDir::West: return {-vector.z, vector.y, vector.x};
        default: return vector;
    }
}

Vec3 StepTowards(enCellDir direction) {
    return Opposite(direction) == enCellDir::None ? Vec3(0) : TurnTowards(direction, Axis::Forward);
}

enCellDir Opposite(enCellDir direction) {
    switch (direction) {
        case enCellDir::North: return enCellDir::South;
        case enCellDir::East: return enCellDir::West;
        case enCellDir::South: return enCellDir::North;
        case enCellDir::West: return enCellDir::East;
        default: return enCellDir::None;
    }
}
