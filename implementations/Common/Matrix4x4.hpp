// The 4x4 float matrices of the immediate renderer: four columns of four floats, multiplying
// column vectors, as the shaders read them.
#pragma once

#include <array>
#include <cstdint>

namespace OrixCommon {

using Vector3 = std::array<float, 3>;
using Vector4 = std::array<float, 4>;

struct Matrix4x4 {
    // Element (row r, column c) is elements[4c + r].
    std::array<float, 16> elements{};

    static Matrix4x4 identity();
    // Sixteen floats with the first column first, or with the first row first.
    static Matrix4x4 fromColumns(const float* values);
    static Matrix4x4 fromRows(const float* values);

    static Matrix4x4 ortho(float left, float right, float bottom, float top, float near, float far);
    static Matrix4x4 frustum(float left, float right, float bottom, float top, float near, float far);
    // Degrees about an axis that is normalised here.
    static Matrix4x4 rotation(float angle, float x, float y, float z);
    static Matrix4x4 translation(float x, float y, float z);
    static Matrix4x4 scale(float x, float y, float z);

    float& at(uint32_t row, uint32_t column) { return elements[4 * column + row]; }
    float at(uint32_t row, uint32_t column) const { return elements[4 * column + row]; }

    Matrix4x4 transposed() const;
    // Gaussian elimination with partial pivoting; a singular matrix gives non-finite values.
    Matrix4x4 inverse() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

// The upper-left 3x3 part applied to a direction.
Vector3 transformDirection(const Matrix4x4& m, const Vector3& v);

} // namespace OrixCommon
