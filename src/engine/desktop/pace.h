/// How long the drawing of one picture may take.
#pragma once

namespace quorvane {

enum class Pace {
    Whole,   ///< Draws everything, however long new art takes.
    Smooth,  ///< Leaves new art for a later picture once this one's budget for it is spent.
};

}  // namespace quorvane
