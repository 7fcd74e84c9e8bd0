// Test entry: a GUI application object (offscreen unless told otherwise) for image and text loading.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // test discovery runs without the test's environment
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
