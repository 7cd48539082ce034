<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Kelvora::DeviceControl::Controllers::BaseController</name>
    <message>
        <location filename="../shell/BaseController.cpp" line="+156"/>
        <source>There is already a favorite item for this device</source>
        <translation>يوجد عنصر مفضل لهذا الجهاز بالفعل</translation>
    </message>
    <message>
        <location line="+1068"/>
        <source>Always on top</source>
        <translation>دائمًا في المقدمة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show main window</source>
        <translation>إظهار النافذة الرئيسية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove favorite</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit application</source>
        <translation>إنهاء التطبيق</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::Controllers::LoadManagementController</name>
    <message>
        <location filename="../controllers/LoadManagementController.cpp" line="+504"/>
        <source>kW</source>
        <translation>كيلوواط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kWh</source>
        <translation>كيلوواط ساعة</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::Controllers::NavigationController</name>
    <message>
        <location filename="../app/NavigationController.cpp" line="+751"/>
        <source>Demo mode</source>
        <translation>وضع العرض التوضيحي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simulated gateways</source>
        <translation>بوابات محاكاة</translation>
    </message>
    <message>
        <source>Active configuration</source>
        <translation>التكوين النشط</translation>
    </message>
    <message>
        <source>No configuration</source>
        <translation>لا يوجد تكوين</translation>
    </message>
    <message>
        <location line="+400"/>
        <location line="+22"/>
        <source>Hide main window</source>
        <translation>إخفاء النافذة الرئيسية</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Always on top</source>
        <translation>دائمًا في المقدمة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh all items</source>
        <translation>تحديث كل العناصر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh current item</source>
        <translation>تحديث العنصر الحالي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit full screen mode</source>
        <translation>الخروج من وضع ملء الشاشة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full screen mode</source>
        <translation>وضع ملء الشاشة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+65"/>
        <source>Quit application</source>
        <translation>إنهاء التطبيق</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Show/Hide main window</source>
        <translation>إظهار/إخفاء النافذة الرئيسية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Launch at startup</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for update...</source>
        <translation>التحقق من وجود تحديثات...</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::Controllers::SoundController</name>
    <message>
        <location filename="../controllers/SoundController.cpp" line="+482"/>
        <source> - track #</source>
        <translation> - المقطع </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>FM</source>
        <translation>إف إم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LW</source>
        <translation>موجة طويلة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MW</source>
        <translation>موجة متوسطة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SW</source>
        <translation>موجة قصيرة</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+11"/>
        <source>Select sound source</source>
        <translation>اختر المصدر</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::Controllers::UserConfigurationController</name>
    <message>
        <location filename="../app/UserConfigurationController.cpp" line="+209"/>
        <source>Choose configuration file</source>
        <translation>اختر ملف التكوين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SX Project (*%1)</source>
        <translation>مشروع SX (*%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::NavigationWindow</name>
    <message>
        <location filename="../shell/NavigationWindow.cpp" line="+99"/>
        <source>LanguageName</source>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location line="+518"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/StartUp.cpp" line="+0"/>
        <source>The project file &quot;%1&quot; was not opened:

%2</source>
        <translation>لم يُفتح ملف المشروع «%1»:

%2</translation>
    </message>
    <message>
        <location filename="../app/StartUp.cpp" line="+93"/>
        <source>The default configuration has been changed. Would you like to load it instead of the current configuration?</source>
        <translation>تم تغيير التكوين الافتراضي. هل تريد تحميله بدلًا من التكوين الحالي؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../shell/MessageBoxes.cpp" line="+63"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../shell/Settings.cpp" line="+207"/>
        <source>There is no active configuration! Please run %1 application and create a configuration or open an existing project.</source>
        <translation>لا يوجد تكوين نشط! يرجى تشغيل تطبيق %1 وإنشاء تكوين أو فتح مشروع موجود.</translation>
    </message>
</context>
</TS>
