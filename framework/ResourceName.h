#pragma once
// Resource names shared by several screens.
class ResourceName {
public:
    static constexpr const char* AUDIO_MANAGER = "AudioManager";
    static constexpr const char* NET_NORAML = "net_00";
    static constexpr const char* NET_BOSS = "net_01";
};
