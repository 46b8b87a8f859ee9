package com.kelvora.test;

import java.util.ArrayList;
import java.util.List;

// What the stand-in Java classes were asked, in order, for the native tests to read back.
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    public static synchronized void record(String call) {
        calls.add(call);
    }

    // Every call recorded since the last take, one per line.
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }
}
