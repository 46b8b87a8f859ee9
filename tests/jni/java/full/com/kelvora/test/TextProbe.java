package com.kelvora.test;

// Text as Java sees it, for the bridge's text tests: what arrives is spelled out code point by
// code point (plain ASCII, so reading the answer back cannot hide damage), and what is sent
// holds a character outside the Basic Multilingual Plane.
public final class TextProbe {
    public static String codePoints(String text) {
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(c -> out.append(out.length() == 0 ? "" : " ").append(Integer.toHexString(c)));
        return out.toString();
    }

    // "é😀!" built from its code points.
    public static String emoji() {
        return new String(new int[] { 0xE9, 0x1F600, 0x21 }, 0, 3);
    }
}
