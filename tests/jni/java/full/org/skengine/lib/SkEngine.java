package org.skengine.lib;

// Stand-in for the engine's activity helper: before the first surface it hands the native side
// the APK's path and the app's files folder, as the real one does from its Context.
public final class SkEngine {
    private static native void nativeSetApkPath(String apkPath);
    private static native void nativeSetWritablePath(String folder);

    public static void handOverFiles(String apkPath, String filesDir) {
        nativeSetApkPath(apkPath);
        nativeSetWritablePath(filesDir);
    }
}
