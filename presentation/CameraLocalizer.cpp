/*
 * Picks one of two colours by language; before Start has found the camera, setting a colour has no
 * effect.
 */
#include "presentation/CameraLocalizer.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/Define.h"

void CameraLocalizer::Start() { m_Camera = GetComponent<engine::Camera>(); }

void CameraLocalizer::UpdateColor() { SetBackColor(Define::IsEnglishLanguage() ? m_EnglishColor : m_JapaneseColor); }

void CameraLocalizer::SetBackColor(engine::Color _color) {
    if (m_Camera) m_Camera->backgroundColor = _color;
}
