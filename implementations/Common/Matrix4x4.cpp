/*
 * Builds and combines 4x4 matrices for column vectors, stored column by column, which is also how
 * the GLSL blocks read a mat4. The factory functions assign only the entries that are not zero and
 * so count on a new Matrix4x4 starting out as zeros. Projections map depth to the range 0 to 1 and
 * look along -z. Operations return new matrices and leave their operands unchanged.
 */
#include "Common/Matrix4x4.hpp"

#include <cmath>
#include <utility>

namespace OrixCommon {

Matrix4x4 Matrix4x4::identity()
{
    return scale(1, 1, 1);
}

Matrix4x4 Matrix4x4::fromColumns(const float* values)
{
    Matrix4x4 m;
    for (uint32_t i = 0; i < 16; ++i)
        m.elements[i] = values[i];
    return m;
}

// Reading rows as if they were columns yields the transpose, so transposing once more puts them
// right: values[1] ends up at row 0, column 1.
Matrix4x4 Matrix4x4::fromRows(const float* values)
{
    return fromColumns(values).transposed();
}

// Maps left to -1 and right to 1, and bottom and top likewise: with left 0 and right 800, x = 800
// gives 2 / 800 * 800 - 1 = 1. The two bounds of each pair must differ, since their difference is
// a divisor.
Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float near, float far)
{
    // Eye-space depth -near maps to 0 and -far to 1.
    Matrix4x4 m;
    m.at(0, 0) = 2 / (right - left);
    m.at(1, 1) = 2 / (top - bottom);
    m.at(2, 2) = -1 / (far - near);
    m.at(0, 3) = -(right + left) / (right - left);
    m.at(1, 3) = -(top + bottom) / (top - bottom);
    m.at(2, 3) = -near / (far - near);
    m.at(3, 3) = 1;
    return m;
}

// The -1 in the last row makes w equal to -z, so the later division by w shrinks distant points.
// With near 1 and far 11, z = -1 gives depth 0 / 1 = 0 and z = -11 gives 11 / 11 = 1.
Matrix4x4 Matrix4x4::frustum(float left, float right, float bottom, float top, float near, float far)
{
    Matrix4x4 m;
    m.at(0, 0) = 2 * near / (right - left);
    m.at(1, 1) = 2 * near / (top - bottom);
    m.at(0, 2) = (right + left) / (right - left);
    m.at(1, 2) = (top + bottom) / (top - bottom);
    m.at(2, 2) = -far / (far - near);
    m.at(3, 2) = -1;
    m.at(2, 3) = -near * far / (far - near);
    return m;
}

// Takes degrees, counterclockwise when the axis points at the viewer: 90 about z turns (1, 0, 0)
// into (0, 1, 0). The axis may have any length but zero, as it is divided by its length first.
Matrix4x4 Matrix4x4::rotation(float angle, float x, float y, float z)
{
    const double radians = angle * 3.14159265359 / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    const float length = std::sqrt(x * x + y * y + z * z);
    x /= length;
    y /= length;
    z /= length;
    const float k = 1 - c;

    Matrix4x4 m;
    // Each line of four is a column of the matrix, the image of one axis, not a row.
    m.elements = {
        x * x * k + c, y * x * k + z * s, x * z * k - y * s, 0, //
        x * y * k - z * s, y * y * k + c, y * z * k + x * s, 0, //
        x * z * k + y * s, y * z * k - x * s, z * z * k + c, 0, //
        0, 0, 0, 1,                                             //
    };
    return m;
}

// The offsets sit in the last column, so they move points with w = 1 and leave directions with w =
// 0 alone.
Matrix4x4 Matrix4x4::translation(float x, float y, float z)
{
    Matrix4x4 m = identity();
    m.at(0, 3) = x;
    m.at(1, 3) = y;
    m.at(2, 3) = z;
    return m;
}

Matrix4x4 Matrix4x4::scale(float x, float y, float z)
{
    Matrix4x4 m;
    m.at(0, 0) = x;
    m.at(1, 1) = y;
    m.at(2, 2) = z;
    m.at(3, 3) = 1;
    return m;
}

Matrix4x4 Matrix4x4::transposed() const
{
    Matrix4x4 t;
    for (uint32_t row = 0; row < 4; ++row) {
        for (uint32_t column = 0; column < 4; ++column)
            t.at(column, row) = at(row, column);
    }
    return t;
}

// Expects an invertible matrix. The row steps that turn the left half into the identity turn the
// right half into the inverse.
Matrix4x4 Matrix4x4::inverse() const
{
    // Gauss-Jordan on [M | I] in double precision; each column's pivot is the largest
    // remaining entry, so matrices with a zero on the diagonal (a rotation by 90 degrees)
    // invert as well as any other.
    double a[4][8] = {};
    for (uint32_t row = 0; row < 4; ++row) {
        for (uint32_t column = 0; column < 4; ++column)
            a[row][column] = at(row, column);
        a[row][4 + row] = 1;
    }
    for (uint32_t column = 0; column < 4; ++column) {
        uint32_t pivot = column;
        for (uint32_t row = column + 1; row < 4; ++row) {
            if (std::abs(a[row][column]) > std::abs(a[pivot][column]))
                pivot = row;
        }
        // Swaps whole rows of eight, so the right half goes through the same exchange as the left.
        if (pivot != column)
            std::swap(a[pivot], a[column]);
        // Computed before the loop, which overwrites the pivot itself with 1.
        const double scaleBy = 1 / a[column][column];
        for (double& value : a[column])
            value *= scaleBy;
        for (uint32_t row = 0; row < 4; ++row) {
            // The pivot row has to survive this pass; subtracting it from itself would leave only
            // zeros.
            if (row == column)
                continue;
            // Copied out first, because the inner loop sets this very entry to 0 when k reaches
            // the column, and the later entries still need the factor.
            const double factor = a[row][column];
            for (uint32_t k = 0; k < 8; ++k)
                a[row][k] -= factor * a[column][k];
        }
    }
    Matrix4x4 result;
    for (uint32_t row = 0; row < 4; ++row) {
        for (uint32_t column = 0; column < 4; ++column)
            result.at(row, column) = static_cast<float>(a[row][4 + column]);
    }
    return result;
}

// With column vectors the right operand acts first: translation * scale scales a point and then
// moves it.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 product;
    for (uint32_t row = 0; row < 4; ++row) {
        for (uint32_t column = 0; column < 4; ++column) {
            float sum = 0;
            for (uint32_t k = 0; k < 4; ++k)
                sum += a.at(row, k) * b.at(k, column);
            product.at(row, column) = sum;
        }
    }
    return product;
}

// The fourth component weighs the translation: moving by 5 along x takes (1, 0, 0, 1) to x = 6,
// but (1, 0, 0, 0) stays at x = 1.
Vector4 operator*(const Matrix4x4& m, const Vector4& v)
{
    Vector4 result{};
    for (uint32_t row = 0; row < 4; ++row) {
        for (uint32_t k = 0; k < 4; ++k)
            result[row] += m.at(row, k) * v[k];
    }
    return result;
}

// Uses the upper 3x3 part alone, the same as a vector with w = 0. The result is not normalised: a
// scale by 2 turns (0, 0, -1) into (0, 0, -2).
Vector3 transformDirection(const Matrix4x4& m, const Vector3& v)
{
    Vector3 result{};
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t k = 0; k < 3; ++k)
            result[row] += m.at(row, k) * v[k];
    }
    return result;
}

} // namespace OrixCommon
