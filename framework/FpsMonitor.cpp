/*
 * Start lays out the two boxes, and Update counts frames against delta time and rewrites the label
 * each frame from the last average.
 */
#include "framework/FpsMonitor.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/render/TextMesh.h"

void FpsMonitor::Start() {
    outer = {MARGIN_X, MARGIN_Y, GUI_WIDTH, GUI_HEIGHT};
    inner = {MARGIN_X + INNER_X, MARGIN_Y + INNER_Y, GUI_WIDTH - 2 * INNER_X, GUI_HEIGHT - 2 * INNER_Y};
    if (label) label->set_fontSize(LABEL_FONT_SIZE);
}

std::string FpsMonitor::LabelText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "fps : %.1f", fps);
    return buf;
}

void FpsMonitor::Update() {
    ++tick;
    elapsed += engine::Time::deltaTime();
    if (elapsed >= 1.0f) {
        // 30 frames in 1.2 s read as 25.0; until the first second ends the label shows 0.0.
        fps = static_cast<float>(tick) / elapsed;
        tick = 0;
        elapsed = 0;
    }
    if (label) label->set_text(LabelText());
}
