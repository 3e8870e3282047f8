/*
 * Inverts a matrix without pivoting or branches: twelve 2 x 2 minors are computed once and then
 * shared by the determinant and all sixteen cofactors.
 */
#include "Brevon.SceneRenderingPipeline.Forward/MatrixInverse.hpp"

namespace Brevon::Forward {

Math::Float4x4 inverseByCofactors(const Math::Float4x4& matrix)
{
    // a[column][row]
    const float a[4][4] = {{matrix.c0.x, matrix.c0.y, matrix.c0.z, matrix.c0.w},
        {matrix.c1.x, matrix.c1.y, matrix.c1.z, matrix.c1.w}, {matrix.c2.x, matrix.c2.y, matrix.c2.z, matrix.c2.w},
        {matrix.c3.x, matrix.c3.y, matrix.c3.z, matrix.c3.w}};
    // The 2 x 2 minors of the first two and of the last two columns.
    const float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    const float s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    const float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    const float s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    const float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    const float s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    // The c minors mirror the s minors for columns 2 and 3. Equal numbers use the same pair of
    // rows, and s and c numbers that add up to 5 use complementary rows.
    const float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    const float c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    const float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    const float c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    const float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    const float c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    // Each product joins complementary minors, with the sign of that choice of rows. For the
    // diagonal 2, 4, 5, 10 only s0 = 8 and c5 = 50 are non-zero, so the determinant is 400 and
    // b[0][0] = 4 * 50 / 400 = 0.5.
    const float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    const float f = 1.0f / determinant;
    float b[4][4];
    // Within each column of b, the first two entries use the c minors and the last two the s
    // minors, with signs alternating like a chessboard. b is indexed [column][row], as a is.
    b[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * f;
    b[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * f;
    b[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * f;
    b[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * f;
    b[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * f;
    b[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * f;
    b[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * f;
    b[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * f;
    b[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * f;
    b[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * f;
    b[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * f;
    b[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * f;
    b[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * f;
    b[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * f;
    b[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * f;
    b[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * f;
    return {{b[0][0], b[0][1], b[0][2], b[0][3]}, {b[1][0], b[1][1], b[1][2], b[1][3]},
        {b[2][0], b[2][1], b[2][2], b[2][3]}, {b[3][0], b[3][1], b[3][2], b[3][3]}};
}

} // namespace Brevon::Forward
