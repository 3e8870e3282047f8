// A 3D affine transform x ↦ matrix·x + translation kept together with its inverse. Every
// operation updates both halves from the factors it applies; no general matrix is inverted.
#pragma once

#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float3x3.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

namespace Korvel::Graphics::Math {

// Angles in degrees become radians with this float32 factor throughout the system.
inline constexpr float degreesToRadians = 0.017453292f;

class ReversibleAffineTransform {
public:
    // The field initialiser: both translations (0, 0, 0) with 1.0 in the fourth lane; the
    // matrices stay zero until setIdentity or another setter runs.
    constexpr ReversibleAffineTransform() = default;
    void initialize() { *this = ReversibleAffineTransform(); }

    static ReversibleAffineTransform identity();
    void setIdentity();

    // a·b: b is applied first.
    static ReversibleAffineTransform multiply(const ReversibleAffineTransform& a, const ReversibleAffineTransform& b);

    const Float3x3& matrix() const { return m_matrix; }
    Float3 translation() const { return m_translation; }
    const Float3x3& inverseMatrix() const { return m_inverseMatrix; }
    Float3 inverseTranslation() const { return m_inverseTranslation; }

    void setTranslation(Float3 t);
    void setTranslationXYZ(float x, float y, float z) { setTranslation({x, y, z}); }
    void translateBy(Float3 t) { setTranslation(m_translation + t); }
    void translateByXYZ(float x, float y, float z) { translateBy({x, y, z}); }
    void translateByZ(float z) { translateBy({0.0f, 0.0f, z}); }

    // Replaces the linear part by an orthonormal matrix given as its columns; the inverse is
    // its transpose.
    void setOrthonormalMatrix(Float3 c0, Float3 c1, Float3 c2);

    // The factors below are applied after the current transform, about the outer origin.
    void applyOrthonormalMatrix(const Float3x3& rotation);
    void rotateDegreesOnX(float angle) { applyOrthonormalMatrix(Float3x3::xRotation(angle * degreesToRadians)); }
    void rotateDegreesOnY(float angle) { applyOrthonormalMatrix(Float3x3::yRotation(angle * degreesToRadians)); }
    void scaleBy(Float3 s);

    Float3 transformPosition(Float3 p) const { return withUnitLane(m_matrix * p + m_translation); }
    Float3 transformVector(Float3 v) const { return m_matrix * v; }
    Float3 inverseTransformPosition(Float3 p) const { return withUnitLane(m_inverseMatrix * p + m_inverseTranslation); }
    // The full inverse transform of a position, as inverseTransformPosition.
    Float3 inverseTransformVector(Float3 p) const { return inverseTransformPosition(p); }
    // transpose(inverseMatrix)·n, not renormalised.
    Float3 transformNormal(Float3 n) const { return m_inverseMatrix.transposed() * n; }

    Float4x4 matrix4() const { return affineMatrix4(m_matrix, m_translation); }
    // The view matrix of a camera.
    Float4x4 inverseMatrix4() const { return affineMatrix4(m_inverseMatrix, m_inverseTranslation); }

private:
    static constexpr Float3 withUnitLane(Float3 v) { return {v.x, v.y, v.z, 1.0f}; }
    static Float4x4 affineMatrix4(const Float3x3& m, Float3 t);
    void updateInverseTranslation() { m_inverseTranslation = withUnitLane(m_inverseMatrix * -m_translation); }

    Float3x3 m_matrix;
    Float3 m_translation{0.0f, 0.0f, 0.0f, 1.0f};
    Float3x3 m_inverseMatrix;
    Float3 m_inverseTranslation{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace Korvel::Graphics::Math
