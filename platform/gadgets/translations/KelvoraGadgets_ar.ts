<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Kelvora::Gadgets::CommandControl</name>
    <message>
        <location filename="../CommandControl.cpp" line="+366"/>
        <source>Commands</source>
        <translation>الأوامر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands: %1</source>
        <translation>الأوامر: %1</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Next track or station</source>
        <translation>المقطع أو المحطة التالية</translation>
    </message>
    <message>
        <source>Previous track or station</source>
        <translation>المقطع أو المحطة السابقة</translation>
    </message>
    <message>
        <source>Force the load on</source>
        <translation>فرض تشغيل الحمل</translation>
    </message>
    <message>
        <source>End the forcing</source>
        <translation>إنهاء الفرض</translation>
    </message>
    <message>
        <source>Show the data</source>
        <translation>عرض البيانات</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>سرعة المروحة</translation>
    </message>
    <message>
        <source>Low fan speed</source>
        <translation>سرعة مروحة منخفضة</translation>
    </message>
    <message>
        <source>Medium fan speed</source>
        <translation>سرعة مروحة متوسطة</translation>
    </message>
    <message>
        <source>High fan speed</source>
        <translation>سرعة مروحة عالية</translation>
    </message>
    <message>
        <source>Silent fan speed</source>
        <translation>سرعة مروحة هادئة</translation>
    </message>
    <message>
        <source>Automatic fan speed</source>
        <translation>سرعة مروحة تلقائية</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>وضع التشغيل</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>تدفئة</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>تبريد</translation>
    </message>
    <message>
        <source>Fan only</source>
        <translation>مروحة فقط</translation>
    </message>
    <message>
        <source>Dehumidify</source>
        <translation>إزالة الرطوبة</translation>
    </message>
    <message>
        <source>Automatic mode</source>
        <translation>الوضع التلقائي</translation>
    </message>
    <message>
        <source>Zone mode</source>
        <translation>وضع المنطقة</translation>
    </message>
    <message>
        <source>Frost protection</source>
        <translation>الحماية من التجمد</translation>
    </message>
    <message>
        <source>Switch the zone off</source>
        <translation>إيقاف تشغيل المنطقة</translation>
    </message>
    <message>
        <source>Manual set-point</source>
        <translation>درجة حرارة مضبوطة يدويًا</translation>
    </message>
    <message>
        <source>Automatic programme</source>
        <translation>البرنامج التلقائي</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>التأرجح</translation>
    </message>
    <message>
        <source>Swing on</source>
        <translation>تشغيل التأرجح</translation>
    </message>
    <message>
        <source>Swing off</source>
        <translation>إيقاف التأرجح</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataContainer</name>
    <message>
        <location filename="../EnergyDataContainer.cpp" line="+61"/>
        <location line="+111"/>
        <source>Tariffs</source>
        <translation>التعرفات</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataTariffControl</name>
    <message>
        <location filename="../EnergyDataTariffControl.cpp" line="+304"/>
        <source>No meter with economic evaluation</source>
        <translation>لا يوجد عدّاد مع تقييم اقتصادي</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataViewControl</name>
    <message>
        <location filename="../EnergyDataViewControl.cpp" line="+158"/>
        <location line="+3"/>
        <source>Hour</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+328"/>
        <source>Day</source>
        <translation>يوم</translation>
    </message>
    <message>
        <location line="-325"/>
        <location line="+327"/>
        <source>Month</source>
        <translation>شهر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>سنة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Last 12 months</source>
        <translation>آخر 12 شهرًا</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous 12 months</source>
        <translation>الأشهر الـ12 السابقة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Money</source>
        <translation>التكلفة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>الوحدات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Per hour</source>
        <translation>لكل ساعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per day</source>
        <translation>لكل يوم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chart</source>
        <translation>رسم بياني</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant</source>
        <translation>لحظي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last updated</source>
        <translation>آخر تحديث</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Tariffs</source>
        <translation>التعرفات</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::FavoriteControl</name>
    <message>
        <location filename="../FavoriteControl.cpp" line="+452"/>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>commands open</source>
        <translation>الأوامر مفتوحة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::LoadManagementDataControl</name>
    <message>
        <location filename="../LoadManagementDataControl.cpp" line="+65"/>
        <source>Reset %1</source>
        <translation>تصفير %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Refresh the counters</source>
        <translation>تحديث العدادات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset counter 1</source>
        <translation>تصفير العداد 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset counter 2</source>
        <translation>تصفير العداد 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show energy or money</source>
        <translation>عرض الطاقة أو التكلفة</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Instant power</source>
        <translation>القدرة اللحظية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Counter %1</source>
        <translation>العدّاد %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Since</source>
        <translation>منذ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last update</source>
        <translation>آخر تحديث</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::Models::EnergyDataTariffModel</name>
    <message>
        <location filename="../Models/EnergyDataTariffModel.cpp" line="+177"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Family</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tariff</source>
        <translation>التعرفة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::NavigationControl</name>
    <message>
        <location filename="../NavigationControl.cpp" line="+684"/>
        <source>Navigation wheel</source>
        <translation>عجلة التنقل</translation>
    </message>
    <message>
        <source>Drag to resize the gadget</source>
        <translation>اسحب لتغيير حجم الأداة</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Navigation wheel, %n items</source>
        <translation>
            <numerusform>عجلة التنقل، لا عناصر</numerusform>
            <numerusform>عجلة التنقل، عنصر واحد</numerusform>
            <numerusform>عجلة التنقل، عنصران</numerusform>
            <numerusform>عجلة التنقل، %n عناصر</numerusform>
            <numerusform>عجلة التنقل، %n عنصرًا</numerusform>
            <numerusform>عجلة التنقل، %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no status</source>
        <translation>لا توجد حالة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>off</source>
        <translation>مطفأ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2 of %3</source>
        <translation>%1، %2 من %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::NavigationLabels</name>
    <message>
        <location filename="../NavigationLabels.cpp" line="+684"/>
        <source>Refresh %1</source>
        <translation>تحديث %1</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::TemperatureUnitComboBox</name>
    <message>
        <location filename="../TemperatureUnitComboBox.cpp" line="+8"/>
        <source>Celsius (°C)</source>
        <translation>مئوية (°م)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fahrenheit (°F)</source>
        <translation>فهرنهايت (°ف)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature unit</source>
        <translation>وحدة الحرارة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::UserConfigurationAreaDialog</name>
    <message>
        <location filename="../UserConfigurationAreaDialog.cpp" line="+119"/>
        <location line="+4"/>
        <location line="+9"/>
        <location line="+1"/>
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language:</source>
        <translation>&amp;اللغة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gadget &amp;size:</source>
        <translation>&amp;حجم الأداة:</translation>
    </message>
    <message>
        <source>This screen is too small for this size: it shows the gadget smaller.</source>
        <translation>هذه الشاشة أصغر من هذا الحجم: تعرض الأداة بحجم أصغر.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transparency:</source>
        <translation>&amp;الشفافية:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide labels after:</source>
        <translation>&amp;إخفاء التسميات بعد:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to &amp;home page after:</source>
        <translation>العودة إلى الصفحة &amp;الرئيسية بعد:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;kin:</source>
        <translation>&amp;المظهر:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature &amp;unit:</source>
        <translation>&amp;وحدة الحرارة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start at &amp;login:</source>
        <translation>البدء عند &amp;تسجيل الدخول:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Project:</source>
        <translation>&amp;المشروع:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celsius (°C)</source>
        <translation>مئوية (°م)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fahrenheit (°F)</source>
        <translation>فهرنهايت (°ف)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the gadget when I log in</source>
        <translation>تشغيل الأداة عند تسجيل دخولي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose...</source>
        <translation>&amp;اختيار...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Default</source>
        <translation>&amp;الافتراضي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gadget size</source>
        <translation>حجم الأداة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project</source>
        <translation>المشروع</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Default project</source>
        <translation>المشروع الافتراضي</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::WebServerDataControl</name>
    <message numerus="yes">
        <location filename="../WebServerDataControl.cpp" line="+169"/>
        <source>%n day(s) %1</source>
        <translation>
            <numerusform>لا أيام %1</numerusform>
            <numerusform>يوم واحد %1</numerusform>
            <numerusform>يومان %1</numerusform>
            <numerusform>%n أيام %1</numerusform>
            <numerusform>%n يومًا %1</numerusform>
            <numerusform>%n يوم %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware version</source>
        <translation>إصدار البرنامج الثابت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address type</source>
        <translation>نوع العنوان</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>قناع الشبكة الفرعية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC address</source>
        <translation>عنوان MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uptime</source>
        <translation>مدة التشغيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Univocal code</source>
        <translation>الرمز الفريد</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
</TS>
