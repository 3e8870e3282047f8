/*
 * Composes and edits affine transforms by updating the forward and inverse halves side by side. A
 * factor multiplied onto the left of the matrix appears inverted on the right of the inverse
 * matrix. updateInverseTranslation reads the inverse matrix and the translation, so it runs after
 * both are final.
 */
#include "Korvel.Graphics.Core.Math/ReversibleAffineTransform.hpp"

namespace Korvel::Graphics::Math {

ReversibleAffineTransform ReversibleAffineTransform::identity()
{
    ReversibleAffineTransform transform;
    transform.setIdentity();
    return transform;
}

void ReversibleAffineTransform::setIdentity()
{
    m_matrix = Float3x3::identity();
    m_inverseMatrix = Float3x3::identity();
    m_translation = withUnitLane({});
    m_inverseTranslation = withUnitLane({});
}

ReversibleAffineTransform ReversibleAffineTransform::multiply(
    const ReversibleAffineTransform& a, const ReversibleAffineTransform& b)
{
    ReversibleAffineTransform product;
    product.m_matrix = a.m_matrix * b.m_matrix;
    // a·(b·x + tb) + ta = (a·b)·x + (a·tb + ta); the fourth lane is then reset to 1.0.
    product.m_translation = withUnitLane(a.m_matrix * b.m_translation + a.m_translation);
    product.m_inverseMatrix = b.m_inverseMatrix * a.m_inverseMatrix;
    product.updateInverseTranslation();
    return product;
}

void ReversibleAffineTransform::setTranslation(Float3 t)
{
    m_translation = withUnitLane(t);
    updateInverseTranslation();
}

void ReversibleAffineTransform::setOrthonormalMatrix(Float3 c0, Float3 c1, Float3 c2)
{
    m_matrix = {c0, c1, c2};
    // Holds only for perpendicular unit columns, which is not checked here.
    m_inverseMatrix = m_matrix.transposed();
    updateInverseTranslation();
}

// R·(M·x + t) = (R·M)·x + R·t, whose inverse is M⁻¹·R⁻¹; the inverse translation
// −(M⁻¹·R⁻¹)·(R·t) = −M⁻¹·t is left as it was.
void ReversibleAffineTransform::applyOrthonormalMatrix(const Float3x3& rotation)
{
    m_matrix = rotation * m_matrix;
    m_translation = withUnitLane(rotation * m_translation);
    m_inverseMatrix = m_inverseMatrix * rotation.transposed();
}

void ReversibleAffineTransform::scaleBy(Float3 s)
{
    m_matrix = Float3x3::scale(s) * m_matrix;
    m_translation = withUnitLane(Float3x3::scale(s) * m_translation);
    // No component of s may be zero. The inverse translation stays valid because the factor
    // cancels: from identity with t = (3, 0, 0), scaling by 2 gives t.x = 6, and 0.5 · 6 - 3 = 0.
    m_inverseMatrix = m_inverseMatrix * Float3x3::scale({1.0f / s.x, 1.0f / s.y, 1.0f / s.z});
}

Float4x4 ReversibleAffineTransform::affineMatrix4(const Float3x3& m, Float3 t)
{
    // fromColumns writes 0 into the fourth row, so leftover fourth lanes of the columns never
    // reach the result.
    Float4x4 result = Float4x4::fromColumns(m.c0, m.c1, m.c2);
    result.c3 = {t.x, t.y, t.z, 1.0f};
    return result;
}

} // namespace Korvel::Graphics::Math
