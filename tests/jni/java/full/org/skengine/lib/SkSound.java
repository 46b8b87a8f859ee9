package org.skengine.lib;

import com.kelvora.test.CallLog;

// Stand-in for the engine's sound player: records each call; effect ids count up from 1 and the
// music plays from its start until it is paused or stopped.
public final class SkSound {
    private static int lastEffect = 0;
    private static boolean musicPlaying = false;

    public static void preloadMusic(String path) { CallLog.record("preloadMusic(" + path + ")"); }
    public static void playMusic(String path) { CallLog.record("playMusic(" + path + ")"); musicPlaying = true; }
    public static void playMusicLooping(String path) {
        CallLog.record("playMusicLooping(" + path + ")");
        musicPlaying = true;
    }
    public static void pauseMusic() { CallLog.record("pauseMusic()"); musicPlaying = false; }
    public static void resumeMusic() { CallLog.record("resumeMusic()"); musicPlaying = true; }
    public static void stopMusic() { CallLog.record("stopMusic()"); musicPlaying = false; }
    public static boolean isMusicPlaying() { return musicPlaying; }
    public static void setMusicVolume(float volume) { CallLog.record("setMusicVolume(" + volume + ")"); }

    public static void preloadEffect(String path) { CallLog.record("preloadEffect(" + path + ")"); }
    public static int playEffect(String path) { CallLog.record("playEffect(" + path + ")"); return ++lastEffect; }
    public static int playEffectLooping(String path) {
        CallLog.record("playEffectLooping(" + path + ")");
        return ++lastEffect;
    }
    public static void stopEffect(int id) { CallLog.record("stopEffect(" + id + ")"); }
    public static void pauseEffect(int id) { CallLog.record("pauseEffect(" + id + ")"); }
    public static void resumeEffect(int id) { CallLog.record("resumeEffect(" + id + ")"); }
    public static void stopAllEffects() { CallLog.record("stopAllEffects()"); }
    public static void unloadEffect(String path) { CallLog.record("unloadEffect(" + path + ")"); }
    public static void setEffectsVolume(float volume) { CallLog.record("setEffectsVolume(" + volume + ")"); }
}
