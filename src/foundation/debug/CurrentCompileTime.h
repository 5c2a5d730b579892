//
// AUTO GENERATED FILE
//
#pragma once

class CurrentCompileTime {
public:
    static constexpr const char* Time = "04/20/2015 10:27:40";
};
